#pragma once

#include <vector>

#include "app/singletons/scene_singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"

namespace octolane {

/// A sound with the way to play it, as content sets it up.
struct AudioClipEx {
    engine::Ref<engine::AudioClip> Sound; ///< Nothing plays when empty.
    float Volume = 1.0f;                  ///< 0..1.
    float Pitch = 1.0f;
    bool IsLooping = false;
    float Delay = 0.0f; ///< Seconds before it starts.
};

/// Marks an AudioClipEx field for an editor; it does nothing while the game runs.
struct AudioClipExAttribute {};

/// Plays short sounds on the audio sources of its own object, on the first that is free: it never makes a source, so
/// at most as many sounds play at once as there are sources, and one more is dropped.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    /// Plays the clip once on the first free source, which it returns; nullptr for an empty clip or when every source
    /// is busy.
    engine::AudioSource* PlaySound(engine::Ref<engine::AudioClip> clip, float volume = 1.0f, float delay = 0.0f,
                                   float pitch = 1.0f);
    void PauseAllSounds();
    void UnpauseSounds();
    /// Takes the sources of its object again.
    void Reawake();

    static engine::AudioSource* Play(engine::Ref<engine::AudioClip> clip, float volume = 1.0f, float delay = 0.0f,
                                     float pitch = 1.0f);
    /// One of the clips, drawn at random.
    static engine::AudioSource* Play(const std::vector<engine::Ref<engine::AudioClip>>& clips, float volume = 1.0f,
                                     float delay = 0.0f, float pitch = 1.0f);
    static engine::AudioSource* Play(const AudioClipEx& clip);
    /// Stops what the slot's source plays, plays the record and keeps the source used, or none, in the slot.
    static void Play(const AudioClipEx& clip, engine::Ref<engine::AudioSource>& slot);
    /// Plays the record on that source, whether or not it is busy.
    static void Play(const AudioClipEx& clip, engine::AudioSource& source);

    const std::vector<engine::Ref<engine::AudioSource>>& Sources() const { return sources; }

    void OnWake() override;

private:
    void CollectSources();

    std::vector<engine::Ref<engine::AudioSource>> sources;
};

} // namespace octolane
