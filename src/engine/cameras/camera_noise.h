#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

/// Shakes a virtual camera's output with smooth noise: offsets along its own axes and turns about them, scaled by
/// the gains, so that a game can raise or calm the shake without touching its shape.
class CameraNoise : public Component {
public:
    float AmplitudeGain() const { return amplitudeGain; }
    void SetAmplitudeGain(float value) { amplitudeGain = value; }

    /// The shake at a time: an offset in the camera's axes and a turn.
    void Sample(double seconds, Vector3& offset, Quaternion& turn) const;

private:
    REFLECT_FRIEND(CameraNoise);

    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;
    Vector3 positionAmplitude;                   ///< World units along each axis.
    Vector3 rotationAmplitude{1.0f, 1.0f, 0.0f}; ///< Degrees about each axis.
    float frequency = 0.5f;                      ///< Cycles a second, before the frequency gain.
};

} // namespace engine
