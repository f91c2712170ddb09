#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace octolane {

enum class WrapStringOption : int32_t { WrapBefore = 0, WrapAfter = 1 };
enum class StringComparison : int32_t { Ordinal = 0, OrdinalIgnoreCase = 1 };

/// Operations on UTF-8 texts: splitting, trimming, padding, wrapping and dotted paths. Lengths count characters.
namespace StringExtensions {

/// The part after the last separator; the whole path without one; nullOrEmpty for the empty path.
std::string NameOfPath(std::string_view path, char separator = '.', std::string_view nullOrEmpty = {});
/// The part before the last separator; the whole path without one; nullOrEmpty for the empty path.
std::string PathOfPath(std::string_view path, char separator = '.', std::string_view nullOrEmpty = {});
/// Lines end at "\n", "\r" or "\r\n"; a terminator at the very end adds no empty line.
std::vector<std::string> SplitByLines(std::string_view text);
/// Each run of other characters is a token, and each delimiter a token of its own.
std::vector<std::string> SplitAndKeep(std::string_view text, std::string_view delimiters);
/// The text, the separator and the content; the content alone after an empty text.
std::string Append(std::string_view text, std::string_view content, std::string_view separator);
/// Tabs (and, right-aligned, spaces) that make the text fill the column ending at tab stop tabCountToReach, the
/// stops 4 characters apart.
std::string PadWithTabs(std::string_view text, int tabCountToReach, bool leftAligned = true);
/// Re-flows the words into lines of about maxLineLength letters, breaking with "\r\n".
std::string Wrap(std::string_view text, int maxLineLength, WrapStringOption option);
/// Padded or cut to the length in characters.
std::string Resize(std::string_view text, int length, char paddingChar = ' ', bool padRight = true);
/// The text without any of the characters at either end; empty when it holds nothing else.
std::string_view TrimCharacters(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view value, bool isCaseSensitive = true);
std::string TrimEnd(std::string_view text, std::string_view value, bool isCaseSensitive = true);
std::string RemoveAllChars(std::string_view text, char charToRemove);
int CountOf(std::string_view text, char character);
bool Contains(std::string_view source, std::string_view toCheck, StringComparison comparison);
std::string Capitalize(std::string_view text);
/// A space before every capital A to Z that follows a letter, digit or underscore: "HelloWorld" → "Hello World".
std::string Uncamelize(std::string_view text);
/// Moves index to the first stopChar at or after it, or to the text's end.
void MoveUntilChar(std::string_view text, int& index, char stopChar);
void MoveUntilChar(std::string_view text, int& index, char stopChar, std::string& content);

} // namespace StringExtensions
} // namespace octolane
