#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// How many pixels a unit of its canvas covers: a constant factor, or the factor that fits a reference resolution
/// to the screen, matched on its width, its height, or a blend of the two.
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;                 ///< For a constant pixel size.
    Vector2 referenceResolution{540, 960}; ///< Pixels the layout is made for.
    float matchWidthOrHeight = 0.5f;       ///< 0 matches the width, 1 the height, in between on a log scale.

    /// The factor for a screen of that size; always positive and finite.
    float ScaleFor(Vector2 screen) const;
};

} // namespace engine
