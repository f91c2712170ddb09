/*
 * Plays clips on the AudioSource components that sit on the manager's own object. OnWake gathers
 * them, PlaySound sets up and starts the first idle one, and most static Play overloads reach it
 * through the stored instance, giving nullptr when there is none. The overload that takes a source
 * works on it directly, with no manager involved.
 */
#include "app/services/audio_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/collections/list_and_array_extensions.h"

namespace octolane {

using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;

namespace {

// A delay of zero or less starts the sound at once.
void Start(AudioSource& source, float delay) {
    if (delay > 0)
        source.PlayDelayed(delay);
    else
        source.Play();
}

} // namespace

void AudioManager::OnWake() {
    SceneSingleton::OnWake();
    CollectSources();
}

// Runs the whole wake again, so this manager also becomes the stored instance again.
void AudioManager::Reawake() { OnWake(); }

void AudioManager::CollectSources() {
    // Emptied first, so that a second wake does not list the same sources twice.
    sources.clear();
    for (AudioSource* source : Object().GetComponents<AudioSource>())
        sources.emplace_back(*source);
    if (sources.empty())
        engine::Log::Warning("There is no audio source on " + Object().Name() + ". No sound will be played", &Object());
}

AudioSource* AudioManager::PlaySound(Ref<AudioClip> clip, float volume, float delay, float pitch) {
    if (!clip) return nullptr;
    // Zero pitch only warns; the clip is still started.
    if (pitch == 0) engine::Log::Warning("Playing a sound with a pitch at zero will make it play for ever !", this);
    for (const Ref<AudioSource>& candidate : sources) {
        AudioSource* source = candidate.Get();
        if (!source || source->IsPlaying()) continue;
        source->SetClip(clip);
        source->SetVolume(volume);
        // A source may still be set to loop from an earlier AudioClipEx, so the flag is cleared on
        // each use.
        source->SetLoop(false);
        source->SetPitch(pitch);
        Start(*source, delay);
        return source;
    }
    return nullptr;
}

void AudioManager::PauseAllSounds() {
    for (const Ref<AudioSource>& source : sources)
        if (source && source->IsPlaying()) source->Pause();
}

// No record is kept of what PauseAllSounds paused, so each live source gets the call.
void AudioManager::UnpauseSounds() {
    for (const Ref<AudioSource>& source : sources)
        if (source) source->UnPause();
}

AudioSource* AudioManager::Play(Ref<AudioClip> clip, float volume, float delay, float pitch) {
    AudioManager* manager = Instance();
    return manager ? manager->PlaySound(clip, volume, delay, pitch) : nullptr;
}

AudioSource* AudioManager::Play(const std::vector<Ref<AudioClip>>& clips, float volume, float delay, float pitch) {
    return Play(ListAndArrayExtensions::GetRandomElement(clips), volume, delay, pitch);
}

AudioSource* AudioManager::Play(const AudioClipEx& clip) {
    if (!clip.Sound) return nullptr;
    AudioSource* source = Play(clip.Sound, clip.Volume, clip.Delay, clip.Pitch);
    // Looping has to be set after the start, because PlaySound always turns it off.
    if (source) source->SetLoop(clip.IsLooping);
    return source;
}

void AudioManager::Play(const AudioClipEx& clip, Ref<AudioSource>& slot) {
    // Stopping comes before the search, so that the slot's own source can count as free for the
    // new sound. An empty clip still stops the old sound and leaves the slot empty.
    if (slot) slot->Stop();
    slot = Play(clip);
}

void AudioManager::Play(const AudioClipEx& clip, AudioSource& source) {
    // An empty clip leaves the source as it is, even in the middle of a sound.
    if (!clip.Sound) return;
    source.SetClip(clip.Sound);
    source.SetVolume(clip.Volume);
    source.SetLoop(clip.IsLooping);
    source.SetPitch(clip.Pitch);
    Start(source, clip.Delay);
}

REFLECT_STRUCT(AudioClipEx) { FIELDS(Sound, Volume, Pitch, IsLooping, Delay); }
REFLECT(AudioManager, engine::Component) {}

} // namespace octolane
