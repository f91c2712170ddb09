/*
 * Keeps the playing time of a clip and its one-shots, and renders them into a stereo buffer.
 * Enabling puts the source in the output's list; each frame the output calls MixInto, which reads
 * the positions without changing them, and then Advance, which moves them on. Mixing has to come
 * first, since it starts from where the last Advance left the positions.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_output.h"

namespace engine {

REFLECT(AudioSource, Component) { FIELDS(clip, volume, pitch, loop, mute, playOnAwake); }

void AudioSource::OnEnable() {
    AudioOutput::Add(*this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    AudioOutput::Remove(*this);
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
    // With no clip this leaves the source not playing. A second call restarts the clip from 0,
    // while one-shots already going carry on.
    playing = clip.Get() != nullptr;
    paused = false;
    position = 0;
    delay = seconds > 0 ? seconds : 0;
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot, float volumeScale) {
    if (!shot) return;
    oneShots.push_back({shot, 0, volumeScale});
}

void AudioSource::Stop() {
    playing = false;
    paused = false;
    position = 0;
    delay = 0;
    oneShots.clear();
}

void AudioSource::Pause() {
    // Takes hold only while something plays: PlayOneShot does not lift a pause, so an idle source
    // left paused would hold back later one-shots.
    if (IsPlaying()) paused = true;
}

void AudioSource::UnPause() { paused = false; }

bool AudioSource::IsPlaying() const { return !paused && (playing || !oneShots.empty()); }

bool AudioSource::Move(double& at, double seconds, float length, bool looping) {
    at += seconds;
    if (length <= 0) return false;
    if (at >= 0 && at < length) return true;
    if (!looping) return false;
    // fmod keeps the sign of its input, so backward play needs the extra length: in a 3 s clip,
    // 0.5 moved by -1 gives -0.5, then 2.5.
    at = std::fmod(at, static_cast<double>(length));
    if (at < 0) at += length;
    return true;
}

void AudioSource::Advance(double seconds) {
    if (paused) return;
    double step = seconds * pitch;
    if (playing) {
        if (delay > 0) {
            // A frame may outlast the wait, and only the rest moves the clip: 0.01 s of delay in a
            // 0.03 s frame leaves 0.02 s times the pitch.
            double waited = std::min(delay, seconds);
            delay -= waited;
            step = (seconds - waited) * pitch;
        }
        if (step != 0 && !Move(position, step, clip ? clip->Length() : 0.0f, loop)) {
            playing = false;
            position = 0;
        }
    }
    double shotStep = seconds * pitch;
    std::erase_if(oneShots, [&](OneShot& shot) {
        const AudioClip* played = shot.clip.Get();
        return !played || !Move(shot.position, shotStep, played->Length(), false);
    });
}

void AudioSource::MixInto(std::span<float> stereo, int frequency) const {
    if (paused || mute || frequency <= 0) return;
    double frame = 1.0 / frequency;
    auto add = [&](const AudioClip& played, double start, float gain, bool looping, double wait) {
        float length = played.Length();
        for (size_t frameIndex = 0; 2 * frameIndex + 1 < stereo.size(); ++frameIndex) {
            // Negative while the delay still runs, so the clip can start in the middle of a
            // buffer.
            double elapsed = static_cast<double>(frameIndex) * frame - wait;
            if (elapsed < 0) continue;
            double at = start + elapsed * pitch;
            if (looping && length > 0) at = std::fmod(at, static_cast<double>(length));
            float left = played.SampleAt(at, 0);
            float right = played.Channels() > 1 ? played.SampleAt(at, 1) : left;
            stereo[2 * frameIndex] += left * gain;
            stereo[2 * frameIndex + 1] += right * gain;
        }
    };
    if (playing && clip) add(*clip, position, volume, loop, delay);
    for (const OneShot& shot : oneShots)
        if (const AudioClip* played = shot.clip.Get()) add(*played, shot.position, volume * shot.volumeScale, false, 0);
}

} // namespace engine
