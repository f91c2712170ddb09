/*
 * Scales pointer positions to drawable pixels and flips y to count from the bottom.
 */
#include "engine/render/window/pointer_pixels.h"

#include "engine/math/mathf.h"

namespace engine::PointerPixels {

Vector2 FromWindow(Vector2 point, Vector2Int windowSize, Vector2Int drawableSize) {
    float scale = windowSize.x > 0 ? static_cast<float>(drawableSize.x) / static_cast<float>(windowSize.x) : 1.0f;
    float top = static_cast<float>(drawableSize.y - 1);
    // Window 100x200 on drawable 200x400: point (10, 20) has scale 2 and top 399, giving (20,
    // 359).
    return {point.x * scale, Mathf::Max(0.0f, top - point.y * scale)};
}

Vector2 FromNormalised(Vector2 point, Vector2Int drawableSize) {
    float top = static_cast<float>(drawableSize.y - 1);
    return {point.x * static_cast<float>(drawableSize.x - 1), Mathf::Max(0.0f, top - point.y * top)};
}

} // namespace engine::PointerPixels
