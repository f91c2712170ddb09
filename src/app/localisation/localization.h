#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/localisation/locale.h"
#include "app/singletons/singleton.h"
#include "engine/core/event.h"

namespace octolane {

/// A language text as a resource gives it: the language's name and its whole text.
struct LocaleText {
    std::string name;
    std::string text;
};

/// The display texts of every language, looked up by dotted text id in the language chosen, which is remembered in
/// the preference store under "Localization.LocaleName".
class Localization : public Singleton<Localization> {
public:
    using TextSource = std::function<std::vector<LocaleText>()>;

    static constexpr const char* LocaleNamePreference = "Localization.LocaleName";
    static constexpr const char* TextsFolder = "Texts";

    using CurrentLocaleChange = engine::Event<>;
    CurrentLocaleChange OnCurrentLocaleChanged;

    /// Every language, loaded on first use in the order the resources come.
    const std::vector<Locale>& Locales();
    const std::vector<std::string>& LocalesNames();
    /// Every distinct key of every language, language by language.
    const std::vector<std::string>& TextIds();

    /// The current language, chosen on first use; nullptr when there is none.
    const Locale* CurrentLocale();
    void SetCurrentLocale(const Locale& locale);

    /// The text of the key in the current language, or a text that says why there is none.
    bool TryGetText(std::string_view key, std::string& value);
    std::string operator[](std::string_view key);
    /// Whether the current language has the key exactly as given.
    bool IsFound(std::string_view key);

    /// Where the language texts come from: by default the text files of the game's and the common "Texts" folder.
    static void SetTextSource(TextSource source);

private:
    /// The chosen language's name as the preference store keeps it; empty when never stored.
    static std::string _currentLocaleName();
    static void Set_currentLocaleName(std::string_view name);

    std::vector<Locale> _locales;
    std::vector<std::string> _localesNames;
    std::vector<std::string> _textIds;
    int currentLocaleIndex = -1; ///< Index in _locales; -1 until resolved.
};

/// Marks a text field that holds a text id; nothing at run time reads it.
struct TextIdAttribute {};

} // namespace octolane
