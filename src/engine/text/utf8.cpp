/*
 * Converts between UTF-8 bytes and code points. Next holds the decoding rules, and Decode,
 * CharacterCount and Left step through it, so they agree on where a character ends and how
 * malformed input is counted. Encode goes the other way and puts the same replacement character in
 * place of values that UTF-8 cannot carry.
 */
#include "engine/text/utf8.h"

namespace engine::Utf8 {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

} // namespace

char32_t Next(std::string_view text, size_t& offset) {
    // The offset moves past the lead before any check, so a bad byte still makes progress and the
    // loops over Next end.
    auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    int length = 0;
    char32_t value = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        value = lead & 0x07;
    } else {
        return Replacement;
    }
    size_t start = offset;
    for (int i = 0; i < length; ++i) {
        if (offset >= text.size() || !IsContinuation(static_cast<unsigned char>(text[offset]))) {
            offset = start; // the bytes read so far start characters of their own
            return Replacement;
        }
        value = (value << 6) | (static_cast<unsigned char>(text[offset++]) & 0x3F);
    }
    // Smallest value that needs each number of continuation bytes. C0 80 decodes to 0 with length
    // 1, below 0x80, so it is overlong. The offset stays past the whole sequence here, which
    // therefore counts as one character.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    bool overlong = value < smallest[length];
    bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (overlong || surrogate || value > 0x10FFFF) return Replacement;
    return value;
}

std::u32string Decode(std::string_view text) {
    std::u32string result;
    // A character takes at least one byte, so the byte count is an upper bound.
    result.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        result.push_back(Next(text, offset));
    return result;
}

std::string Encode(char32_t c) {
    std::string out;
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

std::string Encode(std::u32string_view characters) {
    std::string out;
    for (char32_t c : characters)
        out += Encode(c);
    return out;
}

size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count)
        Next(text, offset);
    return count;
}

std::string_view Left(std::string_view text, size_t count) {
    size_t offset = 0;
    for (size_t i = 0; i < count && offset < text.size(); ++i)
        Next(text, offset);
    // The cut falls on a character boundary; the view points into the caller's bytes and lives
    // only as long as they do.
    return text.substr(0, offset);
}

} // namespace engine::Utf8
