#include "engine/core/reflection.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/math/vector_int.h"

// The maths value types as content, copies and JSON see them: flow lists of their components.
namespace engine {

REFLECT_STRUCT(Vector2) {
    FIELDS(x, y);
    type.Inline();
}
REFLECT_STRUCT(Vector3) {
    FIELDS(x, y, z);
    type.Inline();
}
REFLECT_STRUCT(Vector4) {
    FIELDS(x, y, z, w);
    type.Inline();
}
REFLECT_STRUCT(Vector2Int) {
    FIELDS(x, y);
    type.Inline();
}
REFLECT_STRUCT(Quaternion) {
    FIELDS(x, y, z, w);
    type.Inline();
}
REFLECT_STRUCT(Color) {
    FIELDS(r, g, b, a);
    type.Inline();
}
REFLECT_STRUCT(Color32) {
    FIELDS(r, g, b, a);
    type.Inline();
}
REFLECT_STRUCT(Rect) {
    FIELDS(x, y, width, height);
    type.Inline();
}

} // namespace engine
