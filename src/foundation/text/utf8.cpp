/*
 * Counts, cuts, decodes and encodes UTF-8 by code point. Counting and cutting rest on one test,
 * whether a byte continues a character, so they need no decoding. Decode and Encode are inverses
 * for well-formed text. None of the functions reports malformed input as an error.
 */
#include "foundation/text/utf8.h"

#include <cctype>

namespace octolane::Utf8 {
namespace {

// Continuation bytes have the top bits 10; ASCII and lead bytes do not.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (unsigned char byte : text)
        if (!IsContinuation(byte)) ++count;
    return count;
}

// Scans from the start, so the cost grows with the offset. In "aéb" character 2 begins at byte 3,
// because "é" takes bytes 1 and 2.
size_t OffsetOfCharacter(std::string_view text, size_t index) {
    size_t seen = 0;
    for (size_t offset = 0; offset < text.size(); ++offset) {
        if (IsContinuation(static_cast<unsigned char>(text[offset]))) continue;
        if (seen++ == index) return offset;
    }
    return text.size();
}

// The result is a view into the caller's text and must not outlive it. A count past the end gives
// the whole text.
std::string_view Prefix(std::string_view text, size_t count) { return text.substr(0, OffsetOfCharacter(text, count)); }

std::u32string Decode(std::string_view text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the sequence length; a continuation byte found in this place is
        // taken as a single unit.
        int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // The mask strips the length marker: 0x1F, 0x0F and 0x07 for two, three and four bytes.
        // For "é", 0xC3 leaves 3, and adding the low six bits of 0xA9 gives 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        size_t end = i + 1;
        // The size test ends a sequence that the text breaks off early.
        for (; end < text.size() && end < i + static_cast<size_t>(length); ++end)
            point = (point << 6) | (static_cast<unsigned char>(text[end]) & 0x3F);
        decoded.push_back(point);
        i = end;
    }
    return decoded;
}

std::string Encode(std::u32string_view text) {
    std::string encoded;
    for (char32_t point : text) {
        // Each range is what the form can hold: 7 bits in one byte, 11 in two, 16 in three and 21
        // in four. 0xE9 goes out as 0xC3 0xA9.
        if (point < 0x80) {
            encoded.push_back(static_cast<char>(point));
        } else if (point < 0x800) {
            encoded.push_back(static_cast<char>(0xC0 | (point >> 6)));
            encoded.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        } else if (point < 0x10000) {
            encoded.push_back(static_cast<char>(0xE0 | (point >> 12)));
            encoded.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        } else {
            encoded.push_back(static_cast<char>(0xF0 | (point >> 18)));
            encoded.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
            encoded.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        }
    }
    return encoded;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // Going byte by byte works because the bytes of a multi-byte character all lie above the ASCII
    // range. The length in bytes stays the same.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

} // namespace octolane::Utf8
