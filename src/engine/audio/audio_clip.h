#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace engine {

/// A sound held in memory as float samples, the channels of a frame side by side.
class AudioClip : public Asset {
public:
    /// A clip of the samples that the asset pool owns.
    static AudioClip& Create(std::string_view name, std::vector<float> samples, int channels, int frequency);
    /// Reads a WAV file into a clip named after it that the asset pool owns; nullptr, with an error that names the
    /// file, when it cannot. The asset store loads "sounds/pop" from "sounds/pop.wav" the same way.
    static AudioClip* LoadWav(const std::filesystem::path& file);
    /// The clip of a WAV file, owned by the caller; nullptr, with an error that names the file as shown.
    static std::unique_ptr<AudioClip> ReadWav(const std::filesystem::path& file, std::string_view shownAs);

    int Channels() const { return channels; }
    /// Frames a second.
    int Frequency() const { return frequency; }
    /// Frames, each of one sample per channel.
    int FrameCount() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    /// Seconds.
    float Length() const { return frequency > 0 ? static_cast<float>(FrameCount()) / frequency : 0.0f; }

    /// The sample of a channel at a time in seconds, between frames by a straight line; silence outside the clip.
    float SampleAt(double seconds, int channel) const;

private:
    std::vector<float> samples;
    int channels = 1;
    int frequency = 44100;
};

} // namespace engine
