#pragma once

#include "engine/math/vector2.h"
#include "engine/math/vector_int.h"

namespace engine {

/// The size of the screen that canvases cover, in pixels. The window sets it when it opens and resizes, tests set it
/// by hand; it is never below 1 x 1. Its state belongs to a run.
class UIScreen {
public:
    static constexpr Vector2Int DefaultSize{540, 960};

    static Vector2Int Size();
    static void SetSize(Vector2Int pixels);
    static Vector2 SizeF() {
        Vector2Int size = Size();
        return {static_cast<float>(size.x), static_cast<float>(size.y)};
    }
};

} // namespace engine
