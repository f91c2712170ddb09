/*
 * Turns single values into the text that the console shows. The argument's type picks the
 * overload, so callers pass the value itself and never name a format.
 */
#include "diagnostics/console/debug_text.h"

#include "foundation/maths/float_extensions.h"
#include "foundation/vectors/vector2_extensions.h"
#include "foundation/vectors/vector3_extensions.h"

namespace octolane::DebugText {

std::string Of(std::string_view text) { return std::string(text); }

std::string Of(const char* text) { return text ? std::string(text) : std::string("(null)"); }

std::string Of(bool value) { return value ? "True" : "False"; }

std::string Of(float value) { return FloatExtensions::ToStringEx(value); }

// The value is narrowed to float first, so digits past a float's precision, about seven
// significant ones, are lost.
std::string Of(double value) { return FloatExtensions::ToStringEx(static_cast<float>(value)); }

std::string Of(engine::Vector2 value) { return Vector2Extensions::ToStringEx(value); }

std::string Of(engine::Vector3 value) { return Vector3Extensions::ToStringEx(value); }

std::string Of(const engine::EngineObject* object) {
    // The null test has to come first, since the second test reads the object.
    if (!object || object->IsDestroying()) return "none";
    return object->Name();
}

} // namespace octolane::DebugText
