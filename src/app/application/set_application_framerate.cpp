/*
 * Hands the framerate field to the engine's clock once, on waking; verticalSync is reflected but
 * not applied here.
 */
#include "app/application/set_application_framerate.h"

#include "engine/core/time.h"

namespace octolane {

void SetApplicationFramerate::OnWake() { engine::Time::SetTargetFrameRate(framerate); }

REFLECT(SetApplicationFramerate, engine::Component) { FIELDS(verticalSync, framerate); }

} // namespace octolane
