#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace octolane {

/// A typed set of named values kept as one encoded text under one key of the engine's preference store.
///
/// The text joins the entries with "|" and each name to its value with "="; a "|" or "=" inside a name or value is
/// written after a "%". A name or value that ends in "%" would join the separator after it, so it is refused.
class Preferences {
public:
    explicit Preferences(std::string path) : path(std::move(path)) {}

    /// Replaces the values by the stored text, when the store has one under the key.
    void Load();
    /// Stores the values under the key and writes the store to disk.
    void Save();
    /// Empties the values and deletes the key from the store.
    void Clear();

    std::string EncodeValues() const;
    void DecodeValues(std::string_view text);

    bool GetBool(std::string_view name, bool defaultValue) const;
    /// The default also for a stored text that is not a decimal integer.
    int32_t GetInt(std::string_view name, int32_t defaultValue) const;
    std::string GetString(std::string_view name, std::string_view defaultValue) const;

    /// False, with an error, when the name or the value would corrupt the stored text.
    bool SetBool(std::string_view name, bool value);
    bool SetInt(std::string_view name, int32_t value);
    bool SetString(std::string_view name, std::string_view value);

    bool GetOrCreateBool(std::string_view name, bool defaultValue);
    int32_t GetOrCreateInt(std::string_view name, int32_t defaultValue);
    std::string GetOrCreateString(std::string_view name, std::string_view defaultValue);

    /// The values in the order they were first set.
    const std::vector<std::pair<std::string, std::string>>& Values() const { return values; }

private:
    const std::string* Find(std::string_view name) const;
    void Put(std::string name, std::string value);

    std::string path;
    std::vector<std::pair<std::string, std::string>> values;
};

} // namespace octolane
