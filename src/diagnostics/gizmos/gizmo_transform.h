/*
 * Holds the settings for showing an object's axes, with the directions packed as bits in one
 * number that HasAny tests for the three display queries.
 */
#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace octolane {

/// Directions of a transform's axes, as flags.
enum class TransformAxis : int32_t {
    None = 0,
    Forward = 1,
    Backward = 2,
    Left = 4,
    Right = 8,
    Up = 16,
    Down = 32,
    // The six single directions together: 1 + 2 + 4 + 8 + 16 + 32.
    All = 63,
    // Forward, Right and Up: 1 + 8 + 16.
    Positives = 25,
    ForwardRight = 9,
    ForwardUp = 17,
    UpRight = 17, ///< The same number as ForwardUp.
};

// True when at least one bit is shared, not necessarily all of them. Positives (25) against Left
// (4) gives 0, so false; None matches nothing.
constexpr bool HasAny(TransformAxis axis, TransformAxis flags) {
    return (static_cast<int32_t>(axis) & static_cast<int32_t>(flags)) != 0;
}

/// Shows the object's axes as arrows.
class GizmoTransform : public engine::Component {
public:
    enum class DisplayEnvironnement { EditorAndGame = 0, Editor = 1, Game = 2 };

    bool isActive = true;
    DisplayEnvironnement displayIn = DisplayEnvironnement::EditorAndGame;
    float arrowLength = 1; ///< World units.
    bool depthTest = false;
    TransformAxis axis = TransformAxis::Positives;
    engine::Color xAxisColor = engine::Color::Red();
    engine::Color yAxisColor = engine::Color::Green();
    engine::Color zAxisColor = engine::Color::Blue();

    // Either direction is enough to show an axis, so the default Positives shows all three.
    bool isXAxisDisplayed() const { return HasAny(axis, TransformAxis::Left) || HasAny(axis, TransformAxis::Right); }
    bool isYAxisDisplayed() const { return HasAny(axis, TransformAxis::Up) || HasAny(axis, TransformAxis::Down); }
    bool isZAxisDisplayed() const {
        return HasAny(axis, TransformAxis::Forward) || HasAny(axis, TransformAxis::Backward);
    }
};

} // namespace octolane
