#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The outcome of a save: whether the new contents are in place, and if not, why.
struct SaveResult {
    bool saved = false;
    std::string error; ///< What failed, with the system's reason; empty when saved.

    explicit operator bool() const { return saved; }
};

/// Replaces the file at path with bytes, so that a crash or a full disk at any moment leaves either the old contents
/// or the new ones: a checked write to a temporary file beside it, fsync, rename over the target, fsync of the folder.
/// Safe to call from any thread.
SaveResult SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Removes the temporaries that saves of the file left when their program died mid-way, and says how many. Only a
/// caller that no other save of the file can run beside (one holding the file's lock) may call it.
int RemoveLeftoverTemporaries(const std::filesystem::path& path);

/// The whole contents of a file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

} // namespace engine
