/*
 * Gives the float records their interpolator and registers the direction enum and the parameter
 * structs with reflection, field by field.
 */
#include "tween/records/tween_parameters.h"

#include "engine/core/reflection.h"
#include "engine/math/mathf.h"
#include "tween/records/range_tween_parameters.h"

namespace octolane {

float ClampedLerp(const float& from, const float& to, float factor) { return engine::Mathf::Lerp(from, to, factor); }

REFLECT_ENUM(TweenDirection, To, From, FromTo);
REFLECT_STRUCT(BaseTweenParameters) { FIELDS(delay, duration, ease); }
REFLECT_STRUCT(FloatTweenParameters) { FIELDS(delay, duration, ease, direction, from, to); }
// The held handle is left out, so a record's reflected fields are its settings and not its running
// tween.
REFLECT_STRUCT(FloatTween) { FIELDS(delay, duration, ease, direction, from, to); }
REFLECT_STRUCT(BaseRangeTweenParameters) { FIELDS(delay, duration, ease); }
REFLECT_STRUCT(FloatRangeTweenParameters) { FIELDS(delay, duration, ease, direction, from, to); }

} // namespace octolane
