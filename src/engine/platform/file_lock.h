#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Holds an exclusive advisory lock on a lock file for its lifetime, so that programs sharing a folder take turns at
/// a read-modify-write of the files in it. Threads of one program need a mutex of their own besides.
class FileLock {
public:
    /// Creates the lock file if needed and waits for the lock.
    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return fd >= 0; }
    /// Why the lock could not be taken; empty when it is held.
    const std::string& Error() const { return error; }

private:
    int fd = -1; ///< The open lock file; -1 when the lock is not held.
    std::string error;
};

} // namespace engine
