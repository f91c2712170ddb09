/*
 * Supplies the blend that AbstractInterpolator::Update runs on the eased factor before passing the
 * result to the setter.
 */
#include "tween/interpolation/interpolators.h"

#include "engine/math/mathf.h"

namespace octolane {

float FloatInterpolator::Interpolate(float factor) { return engine::Mathf::Lerp(source, target, factor); }

engine::Color ColorInterpolator::Interpolate(float factor) { return engine::Color::Lerp(source, target, factor); }

} // namespace octolane
