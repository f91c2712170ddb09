/*
 * Parses the labelled text of one language into texts by key. It reads the lines in order and
 * keeps one label slot per depth; text lines gather in a block, which is stored under the joined
 * labels once the next label line or the end of the input closes it. Both containers are emptied
 * first, so a locale can be populated again.
 */
#include "app/localisation/locale.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/text/string_extensions.h"

namespace octolane {

std::string Locale::KeyOf(std::string_view text) {
    std::string lowered(text);
    // The byte is taken as unsigned char because std::tolower is undefined for other negative
    // values than EOF, which bytes above 127 would be where char is signed.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

void Locale::PopulateFromText(std::string_view localeName, std::string_view text) {
    name = localeName;
    LoadFromTextLines(StringExtensions::SplitByLines(text));
}

void Locale::LoadFromTextLines(const std::vector<std::string>& lines) {
    texts.clear();
    keys.clear();
    std::vector<std::string> labels(MaximumDepth + 1);
    std::string block;
    // A block before the first label, and a label that sits deeper than the labels above it or than the levels allow,
    // have no complete key: each is reported once, and its text is dropped until the next valid label.
    bool keyIsComplete = false;
    bool labelWasReported = false;
    auto closeBlock = [&] {
        if (keyIsComplete)
            Store(labels, block);
        else if (!labelWasReported)
            engine::Log::Error(fmt::format("A text of {} has no label; it is skipped: '{}'", name, block));
        block.clear();
    };
    for (const std::string& line : lines) {
        std::string_view spaced = StringExtensions::TrimCharacters(line, " ");
        if (spaced.size() != line.size()) engine::Log::Warning(fmt::format("Trimmed spaces on line '{}'", line));
        std::string_view content = StringExtensions::TrimCharacters(spaced, "\t");
        if (content.empty() || content.front() != '@') {
            // The newline goes in only after earlier text, so blank lines at the head of a block
            // leave nothing while those inside it are kept.
            if (!block.empty()) block += '\n';
            block += content;
            continue;
        }
        // A label without text below it stores nothing and serves only as a parent for deeper
        // labels.
        if (!block.empty()) closeBlock();
        // Counted before the tabs were trimmed: two tabs and then "@Title" give depth 2.
        size_t depth = spaced.find_first_not_of('\t');
        std::string label(StringExtensions::TrimCharacters(content, "@ "));
        // With only "@Menu" read so far, a label at depth 2 is refused because slot 1 is empty.
        if (depth > static_cast<size_t>(MaximumDepth) || (depth > 0 && labels[depth - 1].empty())) {
            engine::Log::Error(fmt::format("The label line '{}' of {} has no place among the labels above it; its "
                                           "text is skipped",
                                           line, name));
            keyIsComplete = false;
            labelWasReported = true;
            continue;
        }
        labels[depth] = label;
        // Without this, "@Options" after "@Menu" and its child "@Play" would store its text under
        // "options.play".
        for (size_t deeper = depth + 1; deeper < labels.size(); ++deeper)
            labels[deeper].clear();
        keyIsComplete = true;
    }
    if (!block.empty()) closeBlock();
}

void Locale::Store(const std::vector<std::string>& labels, std::string& block) {
    std::string key = labels[0];
    // The first empty slot ends the key: "Menu" and "Play" give "menu.play" once lowered.
    for (size_t depth = 1; depth < labels.size() && !labels[depth].empty(); ++depth)
        key += "." + labels[depth];
    key = KeyOf(key);
    if (texts.contains(key)) {
        engine::Log::Error(fmt::format("Text '{}' found twice.", key));
        // The first text of a key wins, and the key is listed once.
        return;
    }
    texts.emplace(key, std::string(StringExtensions::TrimCharacters(block, "\r\n ")));
    keys.push_back(key);
}

} // namespace octolane
