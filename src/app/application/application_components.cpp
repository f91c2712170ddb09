/*
 * Passes the configured frame rate to the engine's time on waking, and registers both components
 * with the reflection.
 */
#include "app/application/application_components.h"

#include "engine/core/time.h"

namespace octolane {

void SetApplicationFramerate::OnWake() { engine::Time::SetTargetFrameRate(framerate); }

REFLECT(SetApplicationFramerate, engine::Component) { FIELDS(verticalSync, framerate); }
REFLECT(IPhoneXManager, engine::Component) {}

} // namespace octolane
