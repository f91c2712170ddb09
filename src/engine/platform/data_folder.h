#pragma once

#include <filesystem>

namespace engine {

/// Where the engine keeps what it saves between launches: preferences, the device id.
namespace DataFolder {

/// $XDG_DATA_HOME/octolane, else $HOME/.local/share/octolane, else a folder under the system temporary folder, or
/// the folder given to Set. Created if it does not exist yet.
std::filesystem::path Path();

/// Replaces the folder for the rest of the process (the host's data option, and tests). An empty path restores the
/// default.
void Set(const std::filesystem::path& path);

} // namespace DataFolder
} // namespace engine
