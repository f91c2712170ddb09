/*
 * Looks display texts up in the current language. The languages are parsed from the text source
 * when first needed and then kept; the current one is resolved by its stored name, else the
 * preferred name, else the first loaded, and held as an index. Lookups go through CurrentLocale,
 * so the first of them sets off both loading and choosing. A change of language stores the new
 * name and raises the event.
 */
#include "app/localisation/localization.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/platform/application.h"
#include "engine/platform/file_saving.h"
#include "engine/platform/preference_store.h"
#include "foundation/text/string_extensions.h"

namespace octolane {
namespace {

constexpr std::string_view PreferredLocale = "French";
constexpr std::string_view NoSelectedLocale = "[No selected locale]";

// The text files of a "Texts" folder of the game's content, then of the common content, in name order; a game's
// language hides the common one of the same name.
std::vector<LocaleText> ContentTexts() {
    std::filesystem::path content = std::filesystem::path(OCTOLANE_SOURCE_DIR) / "content";
    std::vector<std::filesystem::path> folders{content / "games" / engine::Application::GameName() / "Texts",
                                               content / "common" / "Texts"};
    std::vector<LocaleText> found;
    for (const auto& folder : folders) {
        std::error_code error;
        std::vector<std::filesystem::path> files;
        // With the error code, a folder that does not exist gives an empty iteration instead of an
        // exception.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
        // Directory iteration has no specified order; sorting keeps the list, and with it the
        // fallback to the first language, the same from one start to the next.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::string name = file.stem().string();
            if (std::any_of(found.begin(), found.end(), [&](const LocaleText& t) { return t.name == name; })) continue;
            // A file whose content cannot be had still becomes a language, one without texts.
            found.push_back({name, engine::ReadWholeFile(file).value_or("")});
        }
    }
    return found;
}

struct Sources {
    Localization::TextSource source = ContentTexts;
};
engine::RunLocal<Sources> sources;

} // namespace

std::string Localization::_currentLocaleName() { return engine::PreferenceStore::GetString(LocaleNamePreference); }

void Localization::Set_currentLocaleName(std::string_view name) {
    engine::PreferenceStore::SetString(LocaleNamePreference, name);
}

// The source is read at the next load; languages that an instance already holds are not replaced.
void Localization::SetTextSource(TextSource source) { sources->source = std::move(source); }

const std::vector<Locale>& Localization::Locales() {
    // Only a load that found something is kept: while the list is empty, each call asks the source
    // again.
    if (!_locales.empty()) return _locales;
    for (const LocaleText& text : sources->source()) {
        Locale locale;
        locale.PopulateFromText(text.name, text.text);
        _locales.push_back(std::move(locale));
    }
    return _locales;
}

const std::vector<std::string>& Localization::LocalesNames() {
    const std::vector<Locale>& locales = Locales();
    // Differing sizes mean that the names have not been built from the loaded languages yet.
    if (_localesNames.size() != locales.size()) {
        _localesNames.clear();
        for (const Locale& locale : locales)
            _localesNames.push_back(locale.Name());
    }
    return _localesNames;
}

const std::vector<std::string>& Localization::TextIds() {
    const std::vector<Locale>& locales = Locales();
    if (!_textIds.empty() || locales.empty()) return _textIds;
    std::set<std::string, std::less<>> seen;
    // Keys keep the order of their first appearance: a, b in one language and b, c in the next
    // give a, b, c.
    for (const Locale& locale : locales)
        for (const std::string& key : locale.Keys())
            if (seen.insert(key).second) _textIds.push_back(key);
    return _textIds;
}

const Locale* Localization::CurrentLocale() {
    // The index is set only by SetCurrentLocale, which finds it in _locales, so the list is loaded
    // whenever the index is not negative.
    if (currentLocaleIndex >= 0) return &_locales[static_cast<size_t>(currentLocaleIndex)];
    const std::vector<Locale>& locales = Locales();
    if (locales.empty()) return nullptr;
    std::string stored = _currentLocaleName();
    auto named = [&](std::string_view name) {
        return std::find_if(locales.begin(), locales.end(), [&](const Locale& l) { return l.Name() == name; });
    };
    auto chosen = named(stored);
    // With English and French loaded, a stored "Spanish" ends at French; with English and German
    // it ends at English, the first.
    if (chosen == locales.end()) chosen = named(PreferredLocale);
    if (chosen == locales.end()) chosen = locales.begin();
    // This also writes the name to the preference store and raises the change event, so a mere
    // first lookup can notify listeners.
    SetCurrentLocale(*chosen);
    return &_locales[static_cast<size_t>(currentLocaleIndex)];
}

void Localization::SetCurrentLocale(const Locale& locale) {
    // Compared by address: the locale must be an element of Locales(), and a copy of one is
    // ignored even if its name matches.
    auto found = std::find_if(_locales.begin(), _locales.end(), [&](const Locale& l) { return &l == &locale; });
    if (found == _locales.end()) return;
    int index = static_cast<int>(found - _locales.begin());
    if (index == currentLocaleIndex) return;
    // Set before the event is raised, so that listeners who look texts up already get the new
    // language.
    currentLocaleIndex = index;
    Set_currentLocaleName(locale.Name());
    OnCurrentLocaleChanged.Raise();
}

bool Localization::TryGetText(std::string_view key, std::string& value) {
    // Lets a label be passed as it is written: "@Menu.Play" is looked up as "menu.play". A key
    // that does not begin with "@" is not trimmed.
    if (!key.empty() && key.front() == '@') key = StringExtensions::TrimCharacters(key, " @");
    const Locale* locale = CurrentLocale();
    if (!locale) {
        value = NoSelectedLocale;
        return false;
    }
    auto found = locale->Texts().find(Locale::KeyOf(key));
    if (found != locale->Texts().end()) {
        value = found->second;
        return true;
    }
    engine::Log::Warning(fmt::format("Identifier '{}' not found in Texts of {}", key, locale->Name()));
    // The value is filled on failure too, so a missing text shows up on screen by its key.
    value = fmt::format("'{}' not found.", key);
    return false;
}

std::string Localization::operator[](std::string_view key) {
    std::string value;
    // The result is dropped: a missing key gives the "not found" text, which only TryGetText lets
    // a caller tell from a real one.
    TryGetText(key, value);
    return value;
}

bool Localization::IsFound(std::string_view key) {
    const Locale* locale = CurrentLocale();
    // The key is not lowered here: for a stored "menu.play", "Menu.Play" is not found, though
    // TryGetText would find it. Nothing is logged either way.
    return locale && locale->Texts().contains(key);
}

REFLECT(Localization, engine::Component) {}

} // namespace octolane
