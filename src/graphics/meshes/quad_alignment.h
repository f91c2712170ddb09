#pragma once

namespace octolane {

/// Where a quad or nine-patch lies relative to its object's origin: it extends from the origin toward the named
/// side, so with `TopLeft` the origin is the quad's lower-right corner.
enum class QuadAlignment {
    Center,
    TopLeft,
    TopCenter,
    TopRight,
    LeftCenter,
    RightCenter,
    BottomLeft,
    BottomCenter,
    BottomRight,
    Custom,
};

} // namespace octolane
