#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_values.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_stage.h"
#include "engine/scene/component.h"

namespace engine {

/// One clip of a clip player, with where it stands.
struct AnimationClipState {
    std::string name;
    Ref<AnimationClip> clip;
    double time = 0; ///< Seconds played.
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Once;
    bool playing = false;
    bool eventsFromStart = true; ///< The events at `time` are still to come.

    float Length() const;
};

/// The simple clip player: plays one clip of its list at a time by name, on the fields below its object.
class Animation : public Component, public AnimationStage::Member {
public:
    /// Adds the clip under a name (its own when empty); a clip of that name already there is replaced.
    void AddClip(Ref<AnimationClip> added, std::string_view name = {});

    /// Plays the clip of that name from its start, stopping the others; one that plays goes on where it is. False
    /// when there is no such clip.
    bool Play(std::string_view name);
    bool Play();
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    /// The clip's state, for its time, speed and wrap mode; nullptr when there is no such clip.
    AnimationClipState* GetState(std::string_view name);

    /// Advances the clips that play by the seconds, samples them and calls their events.
    void Advance(float seconds);
    /// Writes the playing clips at their current times.
    void Sample();

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimationStage() override;

private:
    REFLECT_FRIEND(Animation);

    void EnsureStates();
    AnimatedValues& Values();

    Ref<AnimationClip> clip;
    std::vector<Ref<AnimationClip>> clips;
    bool playAutomatically = true; ///< Plays the default clip when enabled.

    std::vector<AnimationClipState> states;
    bool statesMade = false;
    std::unique_ptr<AnimatedValues> values;
};

} // namespace engine
