#include "engine/cameras/camera_noise.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

REFLECT(CameraNoise, Component) {
    FIELDS(amplitudeGain, frequencyGain, positionAmplitude, rotationAmplitude, frequency);
}

namespace {

/// Rows of the noise field, one per channel, far enough apart that the channels do not move together.
constexpr float ChannelRows[6] = {11.3f, 23.9f, 37.1f, 51.7f, 67.3f, 83.9f};

/// Noise in -1..1 for a channel at a point of its row.
float Channel(int channel, double along) {
    return 2.0f * Mathf::PerlinNoise(static_cast<float>(along), ChannelRows[channel]) - 1.0f;
}

} // namespace

void CameraNoise::Sample(double seconds, Vector3& offset, Quaternion& turn) const {
    double along = std::fmod(seconds * frequency * frequencyGain, 10000.0);
    offset = {Channel(0, along) * positionAmplitude.x, Channel(1, along) * positionAmplitude.y,
              Channel(2, along) * positionAmplitude.z};
    offset *= amplitudeGain;
    Vector3 degrees{Channel(3, along) * rotationAmplitude.x, Channel(4, along) * rotationAmplitude.y,
                    Channel(5, along) * rotationAmplitude.z};
    turn = Quaternion::Euler(degrees * amplitudeGain);
}

} // namespace engine
