/*
 * Works out how many pixels a canvas unit covers, blending the width and height ratios as
 * logarithms so that doubling one and halving the other cancel out.
 */
#include "engine/ui/layout/canvas_scaler.h"

#include <cmath>

namespace engine {

REFLECT_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize);
REFLECT(CanvasScaler, Component) { FIELDS(uiScaleMode, scaleFactor, referenceResolution, matchWidthOrHeight); }

namespace {
constexpr float SmallestScale = 1e-3f;
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    float scale = scaleFactor;
    // A reference size that is not positive falls back to the constant factor.
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0 && referenceResolution.y > 0) {
        float widthLog = std::log2(std::max(screen.x, 1.0f) / referenceResolution.x);
        float heightLog = std::log2(std::max(screen.y, 1.0f) / referenceResolution.y);
        // A 1080 by 960 screen against 540 by 960 gives logs 1 and 0; halfway between, the scale
        // is about 1.41.
        scale = std::exp2(Mathf::Lerp(widthLog, heightLog, matchWidthOrHeight));
    }
    // NaN, infinity, zero and negative factors all become the smallest scale, so a canvas can
    // divide by the result.
    return std::isfinite(scale) && scale > SmallestScale ? scale : SmallestScale;
}

} // namespace engine
