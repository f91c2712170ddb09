#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_values.h"
#include "engine/animation/animation_stage.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/math/mathf.h"
#include "engine/scene/component.h"

namespace engine {

/// Where a layer stands in one of its states.
struct AnimatorStateInfo {
    int shortNameHash = 0;       ///< Animator::StringToHash of the state's name; 0 when there is no state.
    int fullPathHash = 0;        ///< Of "layer name.state name".
    float normalizedTime = 0.0f; ///< Cycles played: 0.5 is halfway through the first, 2 is the end of the second.
    float length = 0.0f;         ///< Seconds of one cycle.
    float speed = 1.0f;
    bool loop = false;

    /// Whether the name, alone or after its layer's name and a point, is this state's.
    bool IsName(std::string_view name) const;
};

/// A clip that a layer's state plays, with its share of the layer.
struct AnimatorClipInfo {
    Ref<AnimationClip> clip;
    float weight = 1.0f;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Plays an animator controller on its object: each layer's state machine moves through its states by parameters,
/// triggers and exit times, samples their clips onto the fields below the object and calls the clips' events. It
/// advances in the frame's animation stage, or by hand with Update.
class Animator : public Component, public AnimationStage::Member {
public:
    /// The hash of a state or parameter name; never 0, so that 0 can stand for any state.
    static int StringToHash(std::string_view name);

    void SetController(Ref<AnimatorController> value);
    /// Whether it has a controller and has set its layers up (once its object has been active).
    bool IsInitialized() const { return initialized; }

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    AnimatorUpdateMode UpdateMode() const { return updateMode; }
    void SetUpdateMode(AnimatorUpdateMode value) { updateMode = value; }

    int LayerCount() const { return static_cast<int>(layers.size()); }
    void SetLayerWeight(int layer, float weight);

    /// Switches the layer to the state at once, at the normalised time; -infinity starts it from its beginning,
    /// or leaves it where it is if it already plays. Layer -1 takes the first layer that has the state.
    void Play(std::string_view state, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
    void Play(int stateHash, int layer = -1, float normalizedTime = Mathf::NegativeInfinity);
    /// Advances every layer by the seconds (times the speed), samples the clips and calls their events.
    void Update(float seconds);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state that the layer blends into; all zero outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int hash, float value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int hash, int value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int hash, bool value);
    /// A trigger stays set until a transition uses it, or until it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int hash);

    /// Puts back every animated value as it was before this animator first wrote it.
    void WriteDefaultValues();

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimationStage() override;

private:
    REFLECT_FRIEND(Animator);

    struct Playback {
        int state = -1;
        double time = 0;             ///< Seconds played in the state, at its speed.
        bool eventsFromStart = true; ///< The events at `time` are still to come.
    };
    struct LayerState {
        Playback current;
        Playback next;
        bool inTransition = false;
        double transitionElapsed = 0; ///< Seconds.
        double transitionDuration = 0;
        float weight = 1.0f;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours; ///< By state.
    };
    struct ParameterValue {
        std::string name;
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float number = 0.0f; ///< Float and int parameters.
        bool flag = false;   ///< Bool and trigger parameters.
    };

    void Initialize();
    /// Play, with the state's name for the warning when the hash finds none.
    void PlayNamed(int stateHash, std::string_view name, int layer, float normalizedTime);
    void ResetLayers();
    const AnimatorState* StateAt(int layer, int state) const;
    int FindStateIndex(int layer, int hash) const;
    float LengthOf(int layer, int state) const;
    AnimatorStateInfo InfoOf(int layer, const Playback& playback) const;

    void StepLayer(int layer, double seconds);
    void Advance(int layer, Playback& playback, double seconds);
    const AnimatorTransition* ChooseTransition(int layer, const Playback& before, const Playback& after) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool ExitTimeReached(int layer, const AnimatorTransition& transition, const Playback& before,
                         const Playback& after) const;
    void BeginTransition(int layer, const AnimatorTransition& transition);
    void FinishTransition(int layer);
    void Enter(int layer, const Playback& playback);
    void Exit(int layer, const Playback& playback);
    void Sample();
    void FirePendingEvents();

    ParameterValue* FindParameter(int hash, AnimatorParameterType type);
    /// The parameter to write; a warning that names it (or its hash) when it is missing or of another type.
    ParameterValue* Writable(int hash, AnimatorParameterType type, std::string_view name);
    const ParameterValue* FindParameter(int hash) const;

    Ref<AnimatorController> controller;
    float speed = 1.0f; ///< Multiplies the time of every layer.
    bool fireEvents = true;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false; ///< Otherwise each layer starts again from its default state when enabled.

    bool initialized = false;
    std::vector<LayerState> layers;
    std::vector<ParameterValue> parameterValues;
    std::unique_ptr<AnimatedValues> values;

    /// Clip time that the layers passed in this update, whose events come after the pose is written.
    struct EventWindow {
        Ref<AnimationClip> clip;
        double from = 0;
        double to = 0;
        bool includeFrom = false;
    };
    std::vector<EventWindow> pendingEvents;
};

} // namespace engine
