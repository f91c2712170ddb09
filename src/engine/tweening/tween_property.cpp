/*
 * Answers a property's questions about its tween through the owner that Init sets; without one,
 * the ease is 1 and the target null.
 */
#include "engine/tweening/tween_property.h"

#include "engine/tweening/tween_record.h"

namespace engine {

bool TweenProperty::ValidateTarget(EngineObject*) { return true; }

float TweenProperty::EaseFactor(float elapsed) const { return owner ? owner->EaseFactor(elapsed) : 1.0f; }

bool TweenProperty::IsFrom() const { return owner && owner->isFrom; }

EngineObject* TweenProperty::Target() const { return owner ? owner->target.Get() : nullptr; }

} // namespace engine
