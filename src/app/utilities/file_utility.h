#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace octolane {

/// Folders and files for tools: creation, moves, copies and recursive listings.
namespace FileUtility {

/// Creates the folder part of a file's pathname, with its missing parents.
void CreateDirectoryIfNeeded(std::string_view pathname);
void MoveFileOrDirectory(std::string_view from, std::string_view to);
/// Copies a file, replacing the target; false, with an error, when the source is not a file.
bool CopyFileOrDirectory(std::string_view from, std::string_view to);

using FileFilter = std::function<bool(const std::string& name, const std::string& pathname)>;

/// Every file under the folder whose name matches the pattern ("*" and "?" are wildcards), with the names without
/// extension and the pathnames index for index, in the file system's order. The pathnames are given as listed.
void ListFilesNamesAndPathnames(std::string_view folder, std::string_view searchPattern,
                                std::vector<std::string>& names, std::vector<std::string>& pathnames,
                                const FileFilter& filter = {}, bool convertToRelativePathname = false);

} // namespace FileUtility
} // namespace octolane
