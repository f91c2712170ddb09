#pragma once

#include <string>
#include <string_view>

namespace octolane {

/// Edits of file paths; an extension is looked for in the last component only.
namespace PathUtil {

/// The path without the extension of its last component.
std::string GetPathNameWithoutExtension(std::string_view path);
/// Leading points of the extension are dropped; an empty extension removes the path's own.
std::string ReplaceExtension(std::string_view path, std::string_view extension);
/// The directory of the path, the new name and the path's own extension.
std::string ReplaceFilename(std::string_view path, std::string_view newFilename);
std::string WithEnding(std::string_view text, char ending);
/// Whether the path lies in the parent path, both made absolute and ".." resolved first; case is ignored.
bool IsPathSubPathOf(std::string_view path, std::string_view parentPath);

} // namespace PathUtil

/// Matching with '*' (any run of characters) and '?' (exactly one).
namespace WildcardMatch {

bool EqualsWildcard(std::string_view text, std::string_view wildcardString);
bool EqualsWildcard(std::string_view text, std::string_view wildcardString, bool ignoreCase);

} // namespace WildcardMatch
} // namespace octolane
