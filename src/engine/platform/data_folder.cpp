#include "engine/platform/data_folder.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"

namespace engine::DataFolder {
namespace {

constexpr const char* FolderName = "octolane";

// The override is the host's configuration, not a run's state: the host sets it before the runs that use it, and a
// test sets it before beginning its run, so it outlives Run::Begin on purpose.
struct Override {
    std::mutex mutex;
    std::filesystem::path path;
};

Override& TheOverride() {
    static Override value;
    return value;
}

std::filesystem::path FromEnvironment() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / FolderName;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / FolderName;
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    if (error) temp = "/tmp";
    return temp / FolderName;
}

} // namespace

std::filesystem::path Path() {
    std::filesystem::path path;
    {
        Override& override = TheOverride();
        std::lock_guard lock(override.mutex);
        path = override.path;
    }
    if (path.empty()) path = FromEnvironment();
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) Log::Warning(fmt::format("Cannot create the data folder {}: {}", path.string(), error.message()));
    return path;
}

void Set(const std::filesystem::path& path) {
    Override& override = TheOverride();
    std::lock_guard lock(override.mutex);
    override.path = path;
}

} // namespace engine::DataFolder
