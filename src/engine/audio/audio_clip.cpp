/*
 * Brings WAV files into memory as interleaved float samples and reads them back at a given time.
 * The asset loader and LoadWav both go through ReadWav, which decodes and converts with SDL but
 * leaves the clip unnamed and owned by the caller; LoadWav then names it and hands it to the asset
 * pool.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/content/assets.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/render/resources/asset_pool.h"

namespace engine {

REFLECT(AudioClip, Asset) {}

namespace {

const AssetLoaderRegistrar wavFiles{
    {&TypeOf<AudioClip>(), {".wav"}, [](const AssetFile& file) -> std::unique_ptr<Asset> {
         return AudioClip::ReadWav(file.file, file.displayName);
     }}};

} // namespace

AudioClip& AudioClip::Create(std::string_view name, std::vector<float> samples, int channels, int frequency) {
    AudioClip& clip = AssetPool::Adopt(std::make_unique<AudioClip>());
    clip.SetName(name);
    clip.samples = std::move(samples);
    // At least one channel and one frame a second, so the divisions in FrameCount and Length have
    // a usable divisor.
    clip.channels = std::max(channels, 1);
    clip.frequency = std::max(frequency, 1);
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::ReadWav(const std::filesystem::path& file, std::string_view shownAs) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &format, &bytes, &length)) {
        Log::Error(fmt::format("The sound {} could not be read: {}", shownAs, SDL_GetError()));
        return nullptr;
    }
    // Only the sample format changes; channels and rate stay as in the file. The result is
    // negative on failure, 0 when the data is already float and 1 when a conversion is needed.
    SDL_AudioCVT convert;
    int built = SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_F32SYS, format.channels,
                                  format.freq);
    // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
    // the input.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(std::max(convert.len_mult, 1)));
    std::memcpy(buffer.data(), bytes, length);
    SDL_FreeWAV(bytes);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (built < 0 || (built > 0 && SDL_ConvertAudio(&convert) != 0)) {
        Log::Error(fmt::format("The sound {} could not be converted: {}", shownAs, SDL_GetError()));
        return nullptr;
    }
    // For 1000 bytes of 16-bit sound, len_cvt is 2000, which makes 500 floats; without a
    // conversion the loaded length stands.
    size_t converted = built > 0 ? static_cast<size_t>(convert.len_cvt) : length;
    auto clip = std::make_unique<AudioClip>();
    clip->samples.resize(converted / sizeof(float));
    std::memcpy(clip->samples.data(), buffer.data(), clip->samples.size() * sizeof(float));
    clip->channels = std::max<int>(format.channels, 1);
    clip->frequency = std::max(format.freq, 1);
    return clip;
}

AudioClip* AudioClip::LoadWav(const std::filesystem::path& file) {
    std::unique_ptr<AudioClip> clip = ReadWav(file, file.string());
    if (!clip) return nullptr;
    clip->SetName(file.stem().string());
    return &AssetPool::Adopt(std::move(clip));
}

float AudioClip::SampleAt(double seconds, int channel) const {
    double position = seconds * frequency;
    // Negative positions must go before the cast, which is undefined for them.
    if (position < 0 || channel < 0 || channel >= channels) return 0.0f;
    size_t frame = static_cast<size_t>(position);
    size_t frames = static_cast<size_t>(FrameCount());
    if (frame >= frames) return 0.0f;
    float a = samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)];
    // The last frame has no successor and holds its own value. At 10 frames a second, 0.25 seconds
    // is position 2.5: halfway between frames 2 and 3, so 0.2 and 0.6 give 0.4.
    float b =
        frame + 1 < frames ? samples[(frame + 1) * static_cast<size_t>(channels) + static_cast<size_t>(channel)] : a;
    float t = static_cast<float>(position - std::floor(position));
    return a + (b - a) * t;
}

} // namespace engine
