/*
 * Creates folders, moves and copies files and lists folder trees through std::filesystem. A copy
 * first prepares the target's folder with CreateDirectoryIfNeeded; a listing passes each file name
 * through Matches and then through the caller's filter.
 */
#include "app/utilities/file_utility.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace octolane {
namespace {

namespace fs = std::filesystem;

// Compares the whole name, case-sensitively. A '*' is first tried as matching nothing; if that
// fails, it takes one character of the name and stays in the pattern. With "*.tx?" and "a.txt",
// the star takes "a", then matches nothing, and the rest pairs up character by character.
bool Matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*')
        return Matches(pattern.substr(1), name) || (!name.empty() && Matches(pattern, name.substr(1)));
    if (name.empty()) return false;
    return (pattern.front() == '?' || pattern.front() == name.front()) && Matches(pattern.substr(1), name.substr(1));
}

} // namespace

void FileUtility::CreateDirectoryIfNeeded(std::string_view pathname) {
    // A bare file name has an empty parent path, which leaves nothing to create.
    fs::path folder = fs::path(pathname).parent_path();
    std::error_code error;
    if (!folder.empty() && !fs::exists(folder, error)) fs::create_directories(folder, error);
}

void FileUtility::MoveFileOrDirectory(std::string_view from, std::string_view to) {
    std::error_code error;
    if (fs::is_regular_file(from, error) || fs::is_directory(from, error)) fs::rename(from, to, error);
}

bool FileUtility::CopyFileOrDirectory(std::string_view from, std::string_view to) {
    std::error_code error;
    if (!fs::is_regular_file(from, error)) {
        engine::Log::Error(fmt::format("No copy source file at {}", from));
        return false;
    }
    CreateDirectoryIfNeeded(to);
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
}

void FileUtility::ListFilesNamesAndPathnames(std::string_view folder, std::string_view searchPattern,
                                             std::vector<std::string>& names, std::vector<std::string>& pathnames,
                                             const FileFilter& filter, bool) {
    // Cleared before the folder check, so a missing folder gives empty lists and not the caller's
    // old entries.
    names.clear();
    pathnames.clear();
    std::error_code error;
    if (!fs::is_directory(folder, error)) return;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        // The pattern sees the name with its extension, but the filter gets the stem: "a.txt" and
        // then "a".
        if (!entry.is_regular_file() || !Matches(searchPattern, entry.path().filename().string())) continue;
        std::string name = entry.path().stem().string();
        std::string pathname = entry.path().string();
        if (filter && !filter(name, pathname)) continue;
        names.push_back(std::move(name));
        pathnames.push_back(std::move(pathname));
    }
}

} // namespace octolane
