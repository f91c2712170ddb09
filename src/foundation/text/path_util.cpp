/*
 * Edits paths as plain text and matches names against wildcards. The extension functions share one
 * search for the point, so they agree on what an extension is, and they never touch the disk. The
 * containment test makes both paths absolute and compares them as lower-case prefixes. Wildcard
 * matching decodes UTF-8 first and then runs a greedy scan with one point of return.
 */
#include "foundation/text/path_util.h"

#include <filesystem>

#include "foundation/text/utf8.h"

namespace octolane {

namespace {

constexpr char Separator = '/';

size_t ExtensionDot(std::string_view path) {
    size_t lastSeparator = path.rfind(Separator);
    size_t nameStart = lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
    size_t dot = path.rfind('.');
    // A point before the last separator belongs to a directory: in "dir.v2/file" the point is at 3
    // and the name starts at 7, so there is no extension.
    return dot == std::string_view::npos || dot < nameStart ? std::string_view::npos : dot;
}

std::string Normalised(std::string_view path) {
    // The closing separator makes the prefix test respect whole components: "/data/ab/" does not
    // start with "/data/a/", though "/data/ab" starts with "/data/a". It also makes a path count
    // as lying in itself.
    std::string text = PathUtil::WithEnding(path, Separator);
    // A relative path is resolved against the current directory. The ".." parts are removed from
    // the text alone, so symbolic links are not followed.
    return std::filesystem::absolute(std::filesystem::path(text)).lexically_normal().string();
}

} // namespace

std::string PathUtil::GetPathNameWithoutExtension(std::string_view path) {
    size_t dot = ExtensionDot(path);
    return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

std::string PathUtil::ReplaceExtension(std::string_view path, std::string_view extension) {
    while (!extension.empty() && extension.front() == '.')
        extension.remove_prefix(1);
    std::string result = GetPathNameWithoutExtension(path);
    if (!extension.empty()) result += "." + std::string(extension);
    return result;
}

std::string PathUtil::ReplaceFilename(std::string_view path, std::string_view newFilename) {
    size_t dot = ExtensionDot(path);
    // The extension keeps its point, so "dir/old.txt" with the new name "notes" gives
    // "dir/notes.txt".
    std::string extension(dot == std::string_view::npos ? std::string_view() : path.substr(dot));
    size_t lastSeparator = path.rfind(Separator);
    std::string directory(lastSeparator == std::string_view::npos ? std::string_view() : path.substr(0, lastSeparator));
    std::string name = std::string(newFilename) + extension;
    return directory.empty() ? name : directory + Separator + name;
}

std::string PathUtil::WithEnding(std::string_view text, char ending) {
    std::string result(text);
    if (result.empty() || result.back() != ending) result += ending;
    return result;
}

bool PathUtil::IsPathSubPathOf(std::string_view path, std::string_view parentPath) {
    return Utf8::ToLower(Normalised(path)).starts_with(Utf8::ToLower(Normalised(parentPath)));
}

namespace {

// '*' and '?' over characters, with backtracking to the last star.
bool Matches(std::u32string_view text, std::u32string_view pattern) {
    size_t t = 0, p = 0;
    size_t starPattern = std::u32string_view::npos, starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == text[t])) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == U'*') {
            // The star first stands for an empty run; its place and the text position are kept so
            // that a later mismatch can widen it.
            starPattern = p++;
            starText = t;
        } else if (starPattern != std::u32string_view::npos) {
            // Lets the last star take one more character and retries the pattern behind it. For
            // "abcb" and "a*b", the first 'b' matches but 'c' finds the pattern used up; the star
            // then grows over "bc" and the final 'b' matches. Returning to the latest star is
            // enough, because widening an earlier one would only leave less text.
            p = starPattern + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains of the pattern must be stars, each matching nothing.
    while (p < pattern.size() && pattern[p] == U'*')
        ++p;
    return p == pattern.size();
}

} // namespace

bool WildcardMatch::EqualsWildcard(std::string_view text, std::string_view wildcardString) {
    // Decoding makes '?' stand for one code point, not one byte of it.
    return Matches(Utf8::Decode(text), Utf8::Decode(wildcardString));
}

bool WildcardMatch::EqualsWildcard(std::string_view text, std::string_view wildcardString, bool ignoreCase) {
    if (!ignoreCase) return EqualsWildcard(text, wildcardString);
    return EqualsWildcard(Utf8::ToLower(text), Utf8::ToLower(wildcardString));
}

} // namespace octolane
