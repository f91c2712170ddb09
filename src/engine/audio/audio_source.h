#pragma once

#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a clip on its object, once or looping, at a volume and pitch, and any number of one-shots over it. It keeps
/// time by the frame's unscaled clock, so that it behaves the same with no sound device, where it is silent.
class AudioSource : public Component {
public:
    AudioClip* Clip() const { return clip.Get(); }
    void SetClip(Ref<AudioClip> value) { clip = value; }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value < 0 ? 0 : (value > 1 ? 1 : value); }
    /// Speed of play; 1 is as recorded, 0 holds the sound where it is for ever.
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    void SetMute(bool value) { mute = value; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    /// Plays the clip from its start.
    void Play();
    /// Plays the clip from its start after the seconds; it counts as playing while it waits.
    void PlayDelayed(float seconds);
    /// Plays a clip once over whatever plays, at the source's volume times the scale.
    void PlayOneShot(Ref<AudioClip> shot, float volumeScale = 1.0f);
    /// Ends the clip and the one-shots; the time goes back to 0.
    void Stop();
    void Pause();
    void UnPause();
    /// Whether the clip or a one-shot plays or waits to; false while paused.
    bool IsPlaying() const;

    /// Seconds into the clip.
    float Time() const { return static_cast<float>(position); }
    void SetTime(float seconds);

    /// Moves the sounds on by the seconds of real time.
    void Advance(double seconds);
    /// Adds what it plays over the next frames into an interleaved stereo buffer at the frequency.
    void MixInto(std::span<float> stereo, int frequency) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECT_FRIEND(AudioSource);

    struct OneShot {
        Ref<AudioClip> clip;
        double position = 0; ///< Seconds.
        float volumeScale = 1.0f;
    };

    /// Moves a position on, wrapping or ending at the clip's end; false once a clip that does not loop has ended.
    static bool Move(double& position, double seconds, float length, bool looping);

    Ref<AudioClip> clip;
    float volume = 1.0f; ///< 0..1.
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    bool playing = false;
    bool paused = false;
    double position = 0; ///< Seconds into the clip.
    double delay = 0;    ///< Seconds before the clip starts.
    std::vector<OneShot> oneShots;
};

} // namespace engine
