/*
 * Saves, cleans up and reads files with plain POSIX calls. A save passes through its steps until
 * one fails; that step's message becomes the result and the temporary is unlinked, with the target
 * left as it was. Saving and cleaning up are tied together by the mark in the temporary's name, so
 * both must keep using the same one.
 */
#include "engine/platform/file_saving.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr mode_t NewFileMode = 0644;
constexpr size_t ReadChunkBytes = 64 * 1024;

// Reads errno, so it must be called straight after the failing call, before another call can
// overwrite it.
std::string Failure(std::string_view step, const std::filesystem::path& path) {
    return fmt::format("{} {}: {}", step, path.string(), std::strerror(errno));
}

constexpr const char* TemporaryMark = ".tmp.";

// Unique across processes and threads, so that two saves of one file never share a temporary.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    static std::atomic<uint64_t> counter{0};
    std::filesystem::path temporary = path;
    // In process 41, the first save of a.json writes to a.json.tmp.41.0 and the next save of any
    // file takes number 1.
    temporary += fmt::format("{}{}.{}", TemporaryMark, ::getpid(), counter.fetch_add(1));
    return temporary;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part of the bytes; the loop drops what was taken and goes on with
        // the rest.
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the message that the
            // caller builds.
            if (written == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; some file systems cannot sync a folder, which costs durability but not integrity.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes) {
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
    if (fd < 0) return Failure("Cannot create", temporary);
    std::string error;
    if (!WriteAll(fd, bytes))
        error = Failure("Cannot write", temporary);
    else if (::fsync(fd) != 0)
        error = Failure("Cannot sync", temporary);
    // The descriptor is closed even after a failed write or sync, but a close error is reported
    // only when there is no earlier one to hide.
    if (::close(fd) != 0 && error.empty()) error = Failure("Cannot close", temporary);
    return error;
}

} // namespace

SaveResult SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary = TemporaryBeside(path);
    std::string error = WriteTemporary(temporary, bytes);
    if (error.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) error = Failure("Cannot replace", path);
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return {false, error};
    }
    // The new contents are already in place here, so a folder that cannot be synced does not turn
    // the save into a failure.
    SyncFolder(path.parent_path());
    return {true, {}};
}

int RemoveLeftoverTemporaries(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + TemporaryMark;
    std::error_code error;
    // A folder that cannot be opened yields an empty iteration, and the count stays 0.
    std::filesystem::directory_iterator entries(path.parent_path().empty() ? "." : path.parent_path(), error);
    int removed = 0;
    for (const auto& entry : entries) {
        if (entry.path().filename().string().starts_with(prefix) && std::filesystem::remove(entry.path(), error))
            ++removed;
    }
    return removed;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string contents;
    char chunk[ReadChunkBytes];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(fd);
            return std::nullopt;
        }
        // Zero means the end of the file, so an empty file gives an empty string, while a failed
        // open or read gives nothing.
        if (got == 0) break;
        contents.append(chunk, static_cast<size_t>(got));
    }
    ::close(fd);
    return contents;
}

} // namespace engine
