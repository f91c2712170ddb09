/*
 * Holds the values as an ordered list of name and value strings, and turns that list into one text
 * for the store and back. The typed setters end in SetString, which checks the strings before Put
 * stores them; the typed getters look the string up with Find and interpret it. Setting a value
 * changes only the list, so it reaches the store with the next Save.
 */
#include "app/utilities/preferences.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/number_format.h"
#include "engine/platform/preference_store.h"

namespace octolane {
namespace {

constexpr char EntrySeparator = '|';
constexpr char ValueSeparator = '=';
constexpr char Escape = '%';

// Turns "a=b" into "a%=b". A '%' in the text is copied as it is, because decoding drops only the
// one directly before a separator.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == EntrySeparator || c == ValueSeparator) out += Escape;
        out += c;
    }
}

// A name "a%" with the value "1" would be written as "a%=1" and read back as the name "a=1" with
// an empty value.
bool EndsWithEscape(std::string_view text) { return !text.empty() && text.back() == Escape; }

} // namespace

void Preferences::Load() {
    if (engine::PreferenceStore::HasKey(path)) DecodeValues(engine::PreferenceStore::GetString(path));
}

void Preferences::Save() {
    engine::PreferenceStore::SetString(path, EncodeValues());
    engine::PreferenceStore::Save();
}

void Preferences::Clear() {
    values.clear();
    engine::PreferenceStore::DeleteKey(path);
}

std::string Preferences::EncodeValues() const {
    std::string text;
    for (const auto& [name, value] : values) {
        // Even an entry with an empty name and value writes "=", so the text is empty only before
        // the first entry.
        if (!text.empty()) text += EntrySeparator;
        AppendEscaped(text, name);
        text += ValueSeparator;
        AppendEscaped(text, value);
    }
    return text;
}

void Preferences::DecodeValues(std::string_view text) {
    values.clear();
    // Without this return, the Put after the loop would add an entry with an empty name.
    if (text.empty()) return;
    std::string key, value;
    std::string* current = &key;
    char previous = '\0';
    for (char c : text) {
        bool escaped = previous == Escape;
        if (c == ValueSeparator && !escaped) {
            current = &value;
        } else if (c == EntrySeparator && !escaped) {
            Put(std::move(key), std::move(value));
            // A moved-from string has unspecified content, so both are cleared before they collect
            // the next entry.
            key.clear();
            value.clear();
            current = &key;
        } else {
            // The '%' was appended as an ordinary character one step earlier and is now taken
            // back: "a%=b" grows as "a", "a%", "a=", "a=b".
            if ((c == ValueSeparator || c == EntrySeparator) && escaped) current->pop_back();
            *current += c;
        }
        previous = c;
    }
    // The last entry has no separator after it, so it is stored here.
    Put(std::move(key), std::move(value));
}

bool Preferences::GetBool(std::string_view name, bool defaultValue) const {
    const std::string* stored = Find(name);
    // The default serves only a missing name; stored text other than "1" reads as false.
    return stored ? *stored == "1" : defaultValue;
}

int32_t Preferences::GetInt(std::string_view name, int32_t defaultValue) const {
    const std::string* stored = Find(name);
    if (!stored) return defaultValue;
    return engine::ParseInt(*stored).value_or(defaultValue);
}

std::string Preferences::GetString(std::string_view name, std::string_view defaultValue) const {
    const std::string* stored = Find(name);
    return stored ? *stored : std::string(defaultValue);
}

bool Preferences::SetBool(std::string_view name, bool value) { return SetString(name, value ? "1" : "0"); }

bool Preferences::SetInt(std::string_view name, int32_t value) { return SetString(name, fmt::format("{}", value)); }

bool Preferences::SetString(std::string_view name, std::string_view value) {
    if (EndsWithEscape(name) || EndsWithEscape(value)) {
        engine::Log::Error(fmt::format("The preference {} of {} cannot be stored: a name or a value must not end in "
                                       "'%'",
                                       name, path));
        return false;
    }
    Put(std::string(name), std::string(value));
    return true;
}

bool Preferences::GetOrCreateBool(std::string_view name, bool defaultValue) {
    if (!Find(name)) SetBool(name, defaultValue);
    return GetBool(name, defaultValue);
}

// Stored text that is no integer stays in place, and the default is returned.
int32_t Preferences::GetOrCreateInt(std::string_view name, int32_t defaultValue) {
    if (!Find(name)) SetInt(name, defaultValue);
    return GetInt(name, defaultValue);
}

// When SetString refuses the default, nothing is stored, but the caller still gets that default.
std::string Preferences::GetOrCreateString(std::string_view name, std::string_view defaultValue) {
    if (!Find(name)) SetString(name, defaultValue);
    return GetString(name, defaultValue);
}

// The pointer refers into the list and holds only until the list changes.
const std::string* Preferences::Find(std::string_view name) const {
    for (const auto& [key, value] : values)
        if (key == name) return &value;
    return nullptr;
}

// Replaces in place, so a name keeps its first position and, when decoded text repeats it, the
// last value wins.
void Preferences::Put(std::string name, std::string value) {
    for (auto& [key, stored] : values)
        if (key == name) {
            stored = std::move(value);
            return;
        }
    values.emplace_back(std::move(name), std::move(value));
}

} // namespace octolane
