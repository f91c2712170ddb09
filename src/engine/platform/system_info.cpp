/*
 * Asks uname for the running kernel's details, and falls back to plain "Linux" when the call
 * fails.
 */
#include "engine/platform/system_info.h"

#include <sys/utsname.h>

#include <fmt/format.h>

namespace engine::SystemInfo {

std::string OperatingSystem() {
    utsname names{};
    if (::uname(&names) != 0) return "Linux";
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

} // namespace engine::SystemInfo
