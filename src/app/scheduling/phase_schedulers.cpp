/*
 * Turns the engine's frame, late-frame and physics-step callbacks into events that other
 * components subscribe to. The reflection blocks place each scheduler in the engine's order, so a
 * subscriber runs at the place of the scheduler it registered with.
 */
#include "app/scheduling/phase_schedulers.h"

#include "app/scheduling/execution_order.h"

namespace octolane {

// Lower runs first: a component with priority -1000 still precedes the pre-update callbacks, and
// one with 1000 follows the post-update ones.
constexpr int32_t PreUpdatePriority = -999;
constexpr int32_t UpdatePriority = 0;
constexpr int32_t PostUpdatePriority = 999;

void PreUpdateScheduler::OnFrame() { OnUpdate.RaiseUnguarded(); }

void UpdateScheduler::OnFrame() { OnUpdate.RaiseUnguarded(); }

void UpdateScheduler::OnLateFrame() { OnLateUpdate.RaiseUnguarded(); }

void FixedUpdateScheduler::OnPhysicsStep() { OnFixedUpdate.RaiseUnguarded(); }

void PostUpdateScheduler::OnFrame() { OnUpdate.RaiseUnguarded(); }

REFLECT(PreUpdateScheduler, engine::Component) { ExecutionOrderAttribute::Mark(type, PreUpdatePriority); }
REFLECT(UpdateScheduler, engine::Component) { ExecutionOrderAttribute::Mark(type, UpdatePriority); }
REFLECT(FixedUpdateScheduler, engine::Component) {
    ExecutionOrderAttribute::Mark<UpdateScheduler>(type, ExecutionOrder::Before);
}
REFLECT(PostUpdateScheduler, engine::Component) { ExecutionOrderAttribute::Mark(type, PostUpdatePriority); }

} // namespace octolane
