#include "tween/core/field_access.h"

#include "engine/core/log.h"

namespace octolane::TweenUtils::detail {

void ReportMissingGetter(std::string_view fieldName) {
    engine::Log::Info("could not find property with name: " + std::string(fieldName));
}

void ReportMissingSetter(std::string_view fieldName, const engine::EngineObject& target) {
    engine::Log::Error("could not find field with name: " + std::string(fieldName), &target);
}

} // namespace octolane::TweenUtils::detail
