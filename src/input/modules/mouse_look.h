#pragma once

#include <string>

#include "engine/scene/component.h"

namespace octolane {

/// Two of the engine's named input axes, scaled. Read from the engine directly, so a replay does not reach them.
struct MouseLookAxis {
    bool isEnabled = true;
    std::string horizontalAxisName;
    std::string verticalAxisName;
    float sensitivityX = 0;
    float sensitivityY = 0;

    /// 0 while disabled.
    float hAxis() const;
    float vAxis() const;
};

enum class RotationAxes { XAndY = 0, X = 1, Y = 2 };

/// Turns its own object by two pairs of named axes: yaw and a clamped pitch.
class MouseLook : public engine::Component {
public:
    MouseLookAxis primary{true, "XBox RS Horizontal", "XBox RS Vertical", 2, 1.5f};
    MouseLookAxis secondary{true, "Mouse X", "Mouse Y", 2, 2};
    RotationAxes axes = RotationAxes::XAndY;
    bool invertY = false;
    float minimumY = -60; ///< Degrees of pitch.
    float maximumY = 60;  ///< Degrees of pitch.
    float rotationY = 0;  ///< Accumulated pitch, degrees.

    void OnWake() override;
    void OnFrame() override;
};

} // namespace octolane
