/*
 * Reads marked-up text in one pass and gives each character that remains the style in force where
 * it stands. ParseInto walks the text and offers what lies between angle brackets to a StyleStack,
 * which either changes its state or refuses. An accepted tag is skipped; a refused one stays in
 * the text as ordinary characters. Parse and StripTags both rest on that loop.
 */
#include "engine/text/rich_text.h"

#include <charconv>

#include "engine/text/utf8.h"

namespace engine::RichText {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr NamedColor NamedColors[] = {
    {"white", Color::White()}, {"black", Color::Black()},   {"red", Color::Red()},       {"green", Color::Green()},
    {"blue", Color::Blue()},   {"yellow", Color::Yellow()}, {"cyan", Color::Cyan()},     {"magenta", Color::Magenta()},
    {"grey", Color::Grey()},   {"gray", Color::Grey()},     {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
    {"clear", Color::Clear()},
};

// One surrounding pair of quotes is dropped first; the length check keeps a lone quote from
// counting as both ends. Names must match the table exactly, case included.
std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.starts_with('#')) return Color::FromHex(value);
    for (const NamedColor& named : NamedColors)
        if (named.name == value) return named.color;
    return std::nullopt;
}

// A percentage is taken of the size in force, so nested tags multiply: in text of size 20, 150%
// gives 30, and 50% inside that gives 15.
std::optional<float> ParseSize(std::string_view value, float current) {
    bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    float number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The number must use up the whole value, so "12px" and an empty value are refused.
    if (error != std::errc() || end != value.data() + value.size() || number < 0) return std::nullopt;
    return percent ? current * number / 100.0f : number;
}

/// The text's own style, and the styles that open tags have pushed over it, innermost last. Only the tags take room,
/// so that text without them is read without the heap.
struct StyleStack {
    Color color;
    float size = 0;
    // A count is enough because bold has no earlier value to restore; after two opening tags and
    // one closing tag the text is still bold.
    int boldDepth = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;

    Color CurrentColor() const { return colors.empty() ? color : colors.back(); }
    float CurrentSize() const { return sizes.empty() ? size : sizes.back(); }

    /// Applies the tag between the brackets; false when it is no tag, or a closing tag with nothing open.
    bool Apply(std::string_view tag) {
        if (tag == "b") return ++boldDepth, true;
        if (tag == "/b") return boldDepth > 0 ? (--boldDepth, true) : false;
        if (tag == "/color") return !colors.empty() ? (colors.pop_back(), true) : false;
        if (tag == "/size") return !sizes.empty() ? (sizes.pop_back(), true) : false;
        if (tag.starts_with("color=")) {
            std::optional<Color> color = ParseColor(tag.substr(6));
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        if (tag.starts_with("size=")) {
            std::optional<float> size = ParseSize(tag.substr(5), CurrentSize());
            if (size) sizes.push_back(*size);
            return size.has_value();
        }
        return false;
    }
};

} // namespace

std::vector<StyledCharacter> Parse(std::string_view text, Color color, float size, bool bold, bool parseTags) {
    std::vector<StyledCharacter> result;
    ParseInto(text, color, size, bold, parseTags, result);
    return result;
}

void ParseInto(std::string_view text, Color color, float size, bool bold, bool parseTags,
               std::vector<StyledCharacter>& result) {
    result.clear();
    StyleStack styles{color, size, bold ? 1 : 0, {}, {}};
    for (size_t offset = 0; offset < text.size();) {
        if (parseTags && text[offset] == '<') {
            size_t close = text.find('>', offset);
            // After a refusal only the '<' is taken as a character and reading resumes just behind
            // it, so a tag further in still counts: "a<<b>c" first tries "<b", then "b", and shows
            // "a<" and a bold "c".
            if (close != std::string_view::npos && styles.Apply(text.substr(offset + 1, close - offset - 1))) {
                offset = close + 1;
                continue;
            }
        }
        char32_t c = Utf8::Next(text, offset);
        result.push_back({c, styles.CurrentColor(), styles.CurrentSize(), styles.boldDepth > 0});
    }
}

std::string StripTags(std::string_view text) {
    std::u32string characters;
    // The colour and size passed here don't matter, as only the characters are kept.
    for (const StyledCharacter& styled : Parse(text, Color::White(), 1, false))
        characters.push_back(styled.character);
    return Utf8::Encode(characters);
}

} // namespace engine::RichText
