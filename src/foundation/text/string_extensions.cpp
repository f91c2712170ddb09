/*
 * Helpers for splitting, padding, wrapping, trimming and searching UTF-8 text. Widths are counted
 * in characters through Length, while searches, splits and indices work on bytes, which is sound
 * for ASCII delimiters because no byte of a multi-byte character is below 0x80. Wrap builds on
 * SplitAndKeep, and the trimming functions share one comparison. Apart from MoveUntilChar, which
 * advances the caller's index, the functions leave their arguments alone and return the result.
 */
#include "foundation/text/string_extensions.h"

#include <algorithm>
#include <cctype>

#include "engine/core/reflection.h"
#include "foundation/text/utf8.h"

namespace octolane {

REFLECT_ENUM(WrapStringOption, WrapBefore, WrapAfter)

namespace StringExtensions {

namespace {

constexpr int TabWidth = 4;
constexpr std::string_view LineBreak = "\r\n";

int Length(std::string_view text) { return static_cast<int>(Utf8::CharacterCount(text)); }

bool IsWordCharacter(char c) {
    // isalnum is undefined for negative values, which a plain char may hold. Bytes from 0x80 up
    // belong to non-ASCII characters and all count as word characters.
    unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalnum(byte) || c == '_';
}

bool SameText(std::string_view a, std::string_view b, bool isCaseSensitive) {
    return isCaseSensitive ? a == b : Utf8::ToLower(a) == Utf8::ToLower(b);
}

} // namespace

std::string NameOfPath(std::string_view path, char separator, std::string_view nullOrEmpty) {
    if (path.empty()) return std::string(nullOrEmpty);
    size_t last = path.rfind(separator);
    // A path that ends in the separator gives an empty name, not nullOrEmpty, which is kept for an
    // empty path.
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

std::string PathOfPath(std::string_view path, char separator, std::string_view nullOrEmpty) {
    if (path.empty()) return std::string(nullOrEmpty);
    size_t last = path.rfind(separator);
    // With no separator the whole path comes back, just as in NameOfPath.
    return std::string(last == std::string_view::npos ? path : path.substr(0, last));
}

std::vector<std::string> SplitByLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Steps over the second half of "\r\n" so that the pair ends one line, not two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Empty lines inside the text are kept, but a closing break adds none: "a\n\nb" gives "a", "",
    // "b", and "a\n" gives "a".
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> SplitAndKeep(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> tokens;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (delimiters.find(text[i]) == std::string_view::npos) continue;
        // Neighbouring delimiters produce no empty token between them: "a  b" splits into "a", "
        // ", " ", "b".
        if (i > start) tokens.emplace_back(text.substr(start, i - start));
        tokens.emplace_back(1, text[i]);
        start = i + 1;
    }
    if (start < text.size()) tokens.emplace_back(text.substr(start));
    return tokens;
}

std::string Append(std::string_view text, std::string_view content, std::string_view separator) {
    if (text.empty()) return std::string(content);
    // The separator is added even when content is empty.
    return std::string(text) + std::string(separator) + std::string(content);
}

std::string PadWithTabs(std::string_view text, int tabCountToReach, bool leftAligned) {
    int length = Length(text);
    // A tab completes a started column: 10 characters fill 2 whole tab widths, so reaching 5 takes
    // 3 tabs. At least one tab is written, even after a text that is already too long.
    if (leftAligned) return std::string(text) + std::string(std::max(1, tabCountToReach - length / TabWidth), '\t');
    // One column is set aside for the spaces that push the text to the right edge. For 10
    // characters and 5 tabs, 2 tabs and 2 spaces come first: 8 + 2 + 10 = 20 columns.
    int tabs = std::max(0, tabCountToReach - length / TabWidth - 1);
    int spaces = TabWidth - length % TabWidth;
    return std::string(tabs, '\t') + std::string(spaces, ' ') + std::string(text);
}

std::string Wrap(std::string_view text, int maxLineLength, WrapStringOption option) {
    if (maxLineLength < 2) return {};
    std::string result;
    int lineCount = 0; // letters on the current line, spaces not counted
    bool afterCarriageReturn = false;
    // Space tokens are dropped and a single space or a break is put before each later word, so
    // runs of spaces shrink to one. A word is never split, even when it is longer than the limit.
    for (const std::string& token : SplitAndKeep(text, "\n\r ")) {
        if (token == "\r") {
            afterCarriageReturn = true;
            continue;
        }
        if (token == " ") {
            afterCarriageReturn = false;
            continue;
        }
        if (token == "\n") {
            // A "\r\n" pair writes nothing: the words around it join as if by a space.
            if (!afterCarriageReturn) {
                result += '\n';
                lineCount = 0;
            }
            afterCarriageReturn = false;
            continue;
        }
        int length = Length(token);
        // WrapBefore counts the word before deciding, WrapAfter only once it is written, so there
        // the word that crosses the limit stays on its line. With a limit of 6, "abc de fgh"
        // becomes "abc de", a break and "fgh" under WrapBefore (3, 5, then 8), but stays on one
        // line under WrapAfter, which sees 5 before "fgh".
        if (option == WrapStringOption::WrapBefore) {
            lineCount += length;
            if (!result.empty()) {
                if (lineCount < maxLineLength) {
                    result += ' ';
                } else {
                    result += LineBreak;
                    // The word that caused the break opens the new line, so the count restarts at
                    // its length; the other branch restarts at 0 because it adds the length below.
                    lineCount = length;
                }
            }
            result += token;
        } else {
            if (!result.empty()) {
                if (lineCount < maxLineLength) {
                    result += ' ';
                } else {
                    result += LineBreak;
                    lineCount = 0;
                }
            }
            result += token;
            lineCount += length;
        }
        afterCarriageReturn = false;
    }
    return result;
}

std::string Resize(std::string_view text, int length, char paddingChar, bool padRight) {
    if (length <= 0) return {};
    int current = Length(text);
    if (current >= length) return std::string(Utf8::Prefix(text, static_cast<size_t>(length)));
    // The difference is in characters, so it comes out right when paddingChar is ASCII. It is
    // positive here, since longer and equal texts returned above.
    std::string padding(static_cast<size_t>(length - current), paddingChar);
    return padRight ? std::string(text) + padding : padding + std::string(text);
}

std::string_view TrimCharacters(std::string_view text, std::string_view characters) {
    size_t first = text.find_first_not_of(characters);
    // A text made up of nothing but the given characters, or an empty one, ends here. The result
    // is otherwise a view into text and lives no longer than its storage.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string TrimStart(std::string_view text, std::string_view value, bool isCaseSensitive) {
    // Removes the value once at most: "aab" without "a" is "ab". An empty value matches and
    // removes nothing.
    if (text.size() >= value.size() && SameText(text.substr(0, value.size()), value, isCaseSensitive))
        return std::string(text.substr(value.size()));
    return std::string(text);
}

std::string TrimEnd(std::string_view text, std::string_view value, bool isCaseSensitive) {
    // The size test must come first, as the subtraction would wrap around for a value longer than
    // the text.
    if (text.size() >= value.size() && SameText(text.substr(text.size() - value.size()), value, isCaseSensitive))
        return std::string(text.substr(0, text.size() - value.size()));
    return std::string(text);
}

std::string RemoveAllChars(std::string_view text, char charToRemove) {
    std::string kept(text);
    std::erase(kept, charToRemove);
    return kept;
}

int CountOf(std::string_view text, char character) {
    return static_cast<int>(std::count(text.begin(), text.end(), character));
}

bool Contains(std::string_view source, std::string_view toCheck, StringComparison comparison) {
    if (comparison == StringComparison::OrdinalIgnoreCase)
        return Utf8::ToLower(source).find(Utf8::ToLower(toCheck)) != std::string::npos;
    // An empty toCheck is found in every source, in both modes.
    return source.find(toCheck) != std::string_view::npos;
}

std::string Capitalize(std::string_view text) {
    std::string capitalized(text);
    // Touches ASCII letters alone; a first character of several bytes stays as it is.
    if (!capitalized.empty() && capitalized[0] >= 'a' && capitalized[0] <= 'z')
        capitalized[0] = static_cast<char>(capitalized[0] - 'a' + 'A');
    return capitalized;
}

std::string Uncamelize(std::string_view text) {
    std::string spaced;
    for (size_t i = 0; i < text.size(); ++i) {
        // Each capital is judged by the byte before it, so runs of capitals are spread out:
        // "myHTTPName" becomes "my H T T P Name". A capital after a space or a hyphen gets no
        // extra space.
        if (i > 0 && text[i] >= 'A' && text[i] <= 'Z' && IsWordCharacter(text[i - 1])) spaced += ' ';
        spaced += text[i];
    }
    return spaced;
}

void MoveUntilChar(std::string_view text, int& index, char stopChar) {
    // Stops on stopChar without passing it, or at the text's size when there is none. The index
    // counts bytes and must not be negative.
    while (index < static_cast<int>(text.size()) && text[static_cast<size_t>(index)] != stopChar)
        ++index;
}

void MoveUntilChar(std::string_view text, int& index, char stopChar, std::string& content) {
    int start = index;
    MoveUntilChar(text, index, stopChar);
    // For "key=value" from 0 with '=', content is "key" and index is 3, so the caller must step
    // over the '=' before the next call. A start beyond the end of the text makes substr throw
    // std::out_of_range.
    content = std::string(text.substr(static_cast<size_t>(start), static_cast<size_t>(index - start)));
}

} // namespace StringExtensions
} // namespace octolane
