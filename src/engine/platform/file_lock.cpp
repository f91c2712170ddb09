/*
 * Waits for an exclusive flock in the constructor and gives it up when the destructor closes the
 * descriptor; any failure leaves fd at -1 and puts the reason in the error text.
 */
#include "engine/platform/file_lock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr mode_t LockFileMode = 0644;

} // namespace

FileLock::FileLock(const std::filesystem::path& lockFile) {
    int opened = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, LockFileMode);
    if (opened < 0) {
        error = fmt::format("Cannot open {}: {}", lockFile.string(), std::strerror(errno));
        return;
    }
    // A signal that arrives during the wait can make flock fail with EINTR, which is no real
    // failure, so the call is repeated.
    int locked;
    do
        locked = ::flock(opened, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        error = fmt::format("Cannot lock {}: {}", lockFile.string(), std::strerror(errno));
        ::close(opened);
        return;
    }
    fd = opened;
}

FileLock::~FileLock() {
    if (fd >= 0) ::close(fd); // closing releases the lock
}

} // namespace engine
