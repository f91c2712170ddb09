/*
 * Keeps the screen size per run, where 0 x 0 means unset; clamping to 1 keeps a set size from
 * reading as unset.
 */
#include "engine/ui/screen.h"

#include <algorithm>

#include "engine/core/run.h"

namespace engine {

namespace {
RunLocal<Vector2Int> size;
bool Unset(const Vector2Int& value) { return value.x == 0 && value.y == 0; }
} // namespace

Vector2Int UIScreen::Size() {
    Vector2Int& value = *size;
    return Unset(value) ? DefaultSize : value;
}

void UIScreen::SetSize(Vector2Int pixels) { *size = {std::max(1, pixels.x), std::max(1, pixels.y)}; }

} // namespace engine
