/*
 * Lists the enum's values and the fields of both records by name for the engine's reflection.
 */
#include "app/application/application_records.h"

#include "engine/core/reflection.h"

namespace octolane {

REFLECT_ENUM(SessionStartReason, AppInstall, AppStart, AppResume);
REFLECT_STRUCT(InstallationData) { FIELDS(appInstallTime, buildGuid, osVersion); }
REFLECT_STRUCT(ApplicationData) { FIELDS(playtime, currentActivity, lastKnownLiveFileTime); }

} // namespace octolane
