#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace octolane {

/// One language: texts by lower-cased dotted key, parsed from the labelled text format of the system.
///
/// A label line starts, after its leading tabs, with "@"; its tabs give its depth (0 to 7) and the labels of the
/// depths above it make the key. The non-label lines after a label line are its text.
class Locale {
public:
    static constexpr int MaximumDepth = 7;

    void PopulateFromText(std::string_view name, std::string_view text);
    /// The form in which keys are stored: lower-cased.
    static std::string KeyOf(std::string_view text);

    const std::string& Name() const { return name; }
    const std::map<std::string, std::string, std::less<>>& Texts() const { return texts; }
    /// The keys in the order they were stored.
    const std::vector<std::string>& Keys() const { return keys; }

private:
    void LoadFromTextLines(const std::vector<std::string>& lines);
    void Store(const std::vector<std::string>& labels, std::string& block);

    std::string name;
    std::map<std::string, std::string, std::less<>> texts;
    std::vector<std::string> keys;
};

} // namespace octolane
