/*
 * Two of these components switch to manual updating as they wake and one destroys itself, while
 * the rest only register their fields for reflection.
 */
#include "diagnostics/gizmos/debug_components.h"

#include "engine/scene/world.h"

namespace octolane {

void DebugLookAt::OnWake() { SetUpdateMode(UpdateMode::Manual); }

void DebugPoint::OnWake() { SetUpdateMode(UpdateMode::Manual); }

// Destroys the component rather than Object(), so the object's other components stay.
void HierarchyRecorder::OnWake() { engine::Destroy(*this); }

REFLECT(DebugLookAt, UpdateableBehaviour) { FIELDS(color, timeToLive, length, frameIndex, angle); }
REFLECT(DebugPoint, UpdateableBehaviour) { FIELDS(pointSize, frameIndex, frameIndexOffset, color, timeToLive); }
REFLECT(DebugRigidbody, engine::Component) {}
REFLECT(DebugCallMethodOnKey, engine::Component) { FIELDS(alt, control, shift, keyCode, target, methodName); }
REFLECT(AnalyticsLogViewer, engine::Component) {}
REFLECT(HierarchyRecorder, engine::Component) { FIELDS(record, clip); }

} // namespace octolane
