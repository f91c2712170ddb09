/*
 * Starts rotation tweens from designer records, by two routes. EulerRotateTween hands its angles
 * to the tween engine, whereas RotateTween supplies a getter, a setter and a blend to the generic
 * record it derives from.
 */
#include "tween/recipes/rotate_tweens.h"

#include "engine/core/reflection.h"
#include "engine/tweening/tween_engine.h"
#include "tween/core/empty_timing_tween.h"

namespace octolane {

using engine::Vector3;

// The held turn is destroyed before the handle is overwritten, as afterwards it could no longer be
// reached through this record. Delay and ease are applied to the zero-length timer too, so callers
// get a usable handle either way.
engine::TweenHandle EulerRotateTween::Start(engine::Transform& target) {
    Destroy();
    if (duration == 0) {
        tween = TweenUtils::createEmptyTween(0);
    } else {
        engine::TweenConfig config;
        if (isLocal)
            config.LocalEulerAngles(eulerRotation, isRelative);
        else
            config.EulerAngles(eulerRotation, isRelative);
        tween = isFrom ? engine::TweenEngine::From(target, duration, config)
                       : engine::TweenEngine::To(target, duration, config);
    }
    return TweenExtensions::eases(TweenExtensions::delays(tween, delay), ease);
}

engine::TweenHandle RotateTween::Start(engine::Transform& target) {
    engine::Ref<engine::Transform> turned = target;
    // The space is read once here and captured, so changing it later affects the next start, not
    // the running turn.
    bool isLocal = space == engine::Space::Self;
    auto getter = [turned, isLocal] {
        if (!turned) return Vector3();
        return isLocal ? turned->LocalEulerAngles() : turned->EulerAngles();
    };
    auto setter = [turned, isLocal](Vector3 angles) {
        if (!turned) return;
        if (isLocal)
            turned->SetLocalEulerAngles(angles);
        else
            turned->SetEulerAngles(angles);
    };
    // Angles are blended as plain numbers: from 350 to 10 the halfway value is 180, not 0.
    auto blend = [](const Vector3& from, const Vector3& to, float factor) { return Vector3::Lerp(from, to, factor); };
    return GenericTween::Start(target, getter, setter, blend);
}

REFLECT_STRUCT(EulerRotateTween) { FIELDS(delay, duration, eulerRotation, isLocal, isFrom, isRelative, ease); }
REFLECT_STRUCT(RotateTween) { FIELDS(delay, duration, ease, direction, from, to, space); }

} // namespace octolane
