/*
 * Moves a transform along an arc, one position per frame, by adding a vertical lift to a point
 * sliding along the line between two ends. The ends are worked out afresh each frame, so holders
 * that move bend the path as it is flown.
 */
#include "tween/motion/jump_coroutine.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "foundation/scene/transform_placement.h"

namespace octolane::TransformCoroutineExtensions {
namespace {

using engine::Vector3;

Vector3 HeldPoint(const engine::Ref<engine::Transform>& holder, Vector3 offset) {
    return holder ? TransformExtensions::TransformPointUnscaled(*holder, offset) : offset;
}

/// 0 at both ends and 1 at the middle, rising fast and landing slow on each side.
float Lift(float t) {
    // Folds t about the middle: 0.25 and 0.75 both give a side of 0.5, which QuadOut raises to
    // 0.75, so a height of 4 lifts by 3 there.
    float side = t < 0.5f ? 2 * t : 1 - (t - 0.5f) * 2;
    return TweenUtils::GetEased01Value(side, EaseType::QuadOut);
}

} // namespace

engine::Routine JumpPositionToCoroutine(engine::Ref<engine::Transform> transform, float duration,
                                        engine::Ref<engine::Transform> fromTransform, Vector3 offsetFrom,
                                        engine::Ref<engine::Transform> toTransform, Vector3 offsetTo, float height,
                                        EaseType easing) {
    // Leaves before the division by duration below.
    if (duration == 0) co_return;
    double started = engine::Time::Elapsed();
    float elapsed = 0;
    while (true) {
        float t = engine::Mathf::Clamp01(elapsed / duration);
        Vector3 start = HeldPoint(fromTransform, offsetFrom);
        Vector3 end = HeldPoint(toTransform, offsetTo);
        // The easing shapes only the progress along the ground; the lift uses plain t, so the peak
        // stays at half time whatever the easing.
        Vector3 ground = Vector3::Lerp(start, end, TweenUtils::GetEased01Value(t, easing));
        transform->SetPosition(ground + Vector3::Up() * (Lift(t) * height));
        if (elapsed >= duration) co_return;
        co_await engine::NextFrame();
        // Capping at the duration makes the last pass run with t at exactly 1, and the loop ends
        // only after that position is set.
        elapsed = std::min(static_cast<float>(engine::Time::Elapsed() - started), duration);
    }
}

} // namespace octolane::TransformCoroutineExtensions
