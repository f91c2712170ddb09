#pragma once

#include <string>

#include "diagnostics/log/colors.h"
#include "engine/core/ref.h"
#include "engine/input/key_code.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/text/font.h"

namespace octolane {

// Gizmo settings of the scene designer's tools. They load with their scene and do nothing while the game runs.

/// How the bones under an object are shown and picked.
class GizmoArmature : public engine::Component {
public:
    float boneWidth = 6; ///< Screen units.
    engine::Color lockedBoneColor{0, 0.35f, 0.55f, 1};
    engine::Color boneColor = engine::Color::Black();
    engine::Color hoveredBoneColor = engine::Color::White();
    engine::Color selectedBoneColor = engine::Color::Cyan();
    bool drawNames = true;
    engine::KeyCode lockSelectionKeyCode = engine::KeyCode::L;
    bool lockBonesSelection = false;
    bool autoLockOnSelection = false;
    float boneSelectionDistance = 6; ///< Screen units.
    engine::KeyCode hoverSelectKeyCode = engine::KeyCode::B;
};

/// A line along the object's forward axis.
class GizmoAxisLine : public engine::Component {
public:
    float length = 1; ///< World units.
    engine::Color color = Colors::Green;
};

/// Outlines the object's colliders.
class GizmoCollider : public engine::Component {};

/// The path of a navigation agent.
class GizmoNavmeshPath : public engine::Component {
public:
    engine::Color color = engine::Color::White();
    engine::Ref<engine::Component> navMeshAgent;
};

/// A plane through the object with its up direction.
class GizmoPlane : public engine::Component {
public:
    float xScale = 1;
    float zScale = 1;
    float upLength = 0.25f; ///< World units.
    engine::Color color = Colors::Green;
};

/// A cross at the object's position.
class GizmoPoint : public engine::Component {
public:
    float scale = 1;
    engine::Color color = engine::Color::Green();
    bool depthTest = false;
};

/// A sphere, a circle, or both, around the object.
class GizmoSphere : public engine::Component {
public:
    enum class DrawMode { SphereAndCircle = 0, Sphere = 1, Circle = 2 };

    float radius = 1; ///< World units.
    engine::Color color = engine::Color::Green();
    bool depthTest = false;
    DrawMode drawMode = DrawMode::SphereAndCircle;
};

/// A label beside the object.
class GizmoText : public engine::Component {
public:
    bool isActive = true;
    std::string text = "text";
    engine::Color color = engine::Color::White();
    engine::Vector3 offset;
    int fontSize = 0; ///< Pixels; 0 takes the font's own size.
    engine::FontStyle fontStyle = engine::FontStyle::Normal;
};

} // namespace octolane
