#include "engine/audio/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int OutputFrequency = 44100;
/// Sound queued ahead of the device, in seconds; more would only delay what is heard.
constexpr double MaximumQueued = 0.1;

struct OutputState {
    std::vector<Ref<AudioSource>> sources;
    SDL_AudioDeviceID device = 0; ///< 0 with no sound hardware or driver.
    bool tried = false;           ///< Whether opening the device was tried; it is tried once a run.
    std::vector<float> mix;       ///< This frame's interleaved stereo samples, kept for their room.

    OutputState() {
        World::AddStageHook(Stage::Animation, [] { Advance(); });
        World::AddStageHook(Stage::Teardown, [] { Close(); });
    }

    void Open();
    static void Advance();
    static void Close();
};

RunLocal<OutputState> output;

void OutputState::Open() {
    if (tried) return;
    tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(fmt::format("No sound: {}", SDL_GetError()));
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = OutputFrequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        Log::Info(fmt::format("No sound device: {}", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device, 0);
}

void OutputState::Close() {
    OutputState& state = *output;
    if (state.device != 0) {
        SDL_CloseAudioDevice(state.device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state.device = 0;
}

void OutputState::Advance() {
    OutputState& state = *output;
    // Mixing and moving on call nothing back, so the list stays as it is during the pass.
    const std::vector<Ref<AudioSource>>& sources = state.sources;
    double seconds = Time::UnscaledDelta();
    bool anyPlaying =
        std::any_of(sources.begin(), sources.end(), [](const Ref<AudioSource>& s) { return s && s->IsPlaying(); });
    if (anyPlaying) state.Open();
    if (state.device != 0 && anyPlaying) {
        double queued = SDL_GetQueuedAudioSize(state.device) / (2.0 * sizeof(float) * OutputFrequency);
        size_t frames = static_cast<size_t>(std::max(0.0, std::min(seconds, MaximumQueued - queued)) * OutputFrequency);
        state.mix.assign(frames * 2, 0.0f);
        for (const Ref<AudioSource>& ref : sources)
            if (AudioSource* source = ref.Get()) source->MixInto(state.mix, OutputFrequency);
        for (float& sample : state.mix)
            sample = std::clamp(sample, -1.0f, 1.0f);
        if (!state.mix.empty())
            SDL_QueueAudio(state.device, state.mix.data(), static_cast<Uint32>(state.mix.size() * sizeof(float)));
    }
    for (const Ref<AudioSource>& ref : sources)
        if (AudioSource* source = ref.Get()) source->Advance(seconds);
}

} // namespace

void AudioOutput::Add(AudioSource& source) {
    Ref<AudioSource> ref(source);
    auto& sources = output->sources;
    if (std::find(sources.begin(), sources.end(), ref) == sources.end()) sources.push_back(ref);
}

void AudioOutput::Remove(AudioSource& source) { std::erase(output->sources, Ref<AudioSource>(source)); }

} // namespace engine
