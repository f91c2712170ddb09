#pragma once

#include <string>

namespace engine {

/// What the engine can tell of the device it runs on, for diagnostics and reports.
namespace SystemInfo {

/// The kernel's name, release and machine, e.g. "Linux 6.1.0 x86_64".
std::string OperatingSystem();

} // namespace SystemInfo
} // namespace engine
