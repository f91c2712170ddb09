#pragma once

#include <cstdint>
#include <string>

namespace octolane {

/// Why the last session started.
enum class SessionStartReason : int32_t { AppInstall = 0, AppStart = 1, AppResume = 2 };

/// The content of "install.json": when, on which build and on which system the application was installed.
struct InstallationData {
    int64_t appInstallTime = 0; ///< File time of the installation; 0 when not set.
    std::string buildGuid;      ///< The build that made the record; valid only with exactly 32 characters.
    std::string osVersion;      ///< The operating system as the engine names it.
};

/// The content of "application.json": play time over all runs and the last moment the application was alive.
struct ApplicationData {
    int64_t playtime = 0;              ///< Milliseconds of real time the application has run, over all runs.
    std::string currentActivity;       ///< Never assigned here; a value read from the file is written back as it was.
    int64_t lastKnownLiveFileTime = 0; ///< File time of the last write of the file; 0 in a new record.
};

} // namespace octolane
