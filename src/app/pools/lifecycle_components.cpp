/*
 * Small components that act on their own object at a fixed point of its life: two on waking, which
 * remove it or switch it off, and one that removes it a frame after it starts.
 */
#include "app/pools/lifecycle_components.h"

#include "app/scheduling/execution_order.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace octolane {

constexpr int32_t DestroyOnAwakePriority = -1000;

void DestroyOnAwake::OnWake() {
    if (destroyImmediate)
        engine::DestroyImmediate(Object());
    else
        engine::Destroy(Object());
}

void DisableOnAwake::OnWake() { Object().SetActive(false); }

void DestroyOnNextFrame::OnStart() { StartRoutine(DestroyAfterAFrame()); }

engine::Routine DestroyOnNextFrame::DestroyAfterAFrame() {
    // Suspending here lets the object live through the frame in which it starts.
    co_await engine::NextFrame();
    engine::Destroy(Object());
}

REFLECT(DestroyOnAwake, engine::Component) {
    FIELDS(destroyImmediate);
    ExecutionOrderAttribute::Mark(type, DestroyOnAwakePriority);
}
REFLECT(DisableOnAwake, engine::Component) {}
REFLECT(DestroyOnNextFrame, engine::Component) {}

} // namespace octolane
