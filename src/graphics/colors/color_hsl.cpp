#include "graphics/colors/color_hsl.h"

#include <cmath>

#include "engine/core/reflection.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "graphics/colors/color_extensions.h"

namespace octolane {

using engine::Mathf::Clamp01;

namespace {

constexpr float FullCircle = 360.0f; ///< Degrees.

float WrapDegrees(float degrees) { return std::fmod(degrees + FullCircle, FullCircle); }

float Jitter(float value, float bias) { return value + engine::Random::Range(-bias, bias); }

} // namespace

engine::Color ColorHSL::ToColor() const { return ColorExtensions::ToRgb(*this); }

void ColorHSL::Mutate(float hBias, float sBias, float lBias) {
    h = WrapDegrees(Jitter(h, FullCircle * hBias));
    s = Clamp01(Jitter(s, sBias));
    l = Clamp01(Jitter(l, lBias));
}

ColorHSL ColorHSL::GetBlend(ColorHSL color, float factor) const {
    float t = Clamp01(factor);
    return {LerpHue(h, color.h, factor), s + (color.s - s) * t, l + (color.l - l) * t, a + (color.a - a) * t};
}

float ColorHSL::LerpHue(float a, float b, float factor) { return WrapDegrees(engine::Mathf::LerpAngle(a, b, factor)); }

REFLECT_STRUCT(ColorHSL) { FIELDS(h, s, l, a); }

} // namespace octolane
