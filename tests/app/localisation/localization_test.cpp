/*
 * Covers the parser that turns a language's text into keyed entries, and the Localization
 * singleton that chooses among languages and answers lookups. A label's tabs give its depth, and a
 * key joins the nested labels with dots in lower case. The singleton tests hand over their
 * languages through a text source, set before the instance is asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/localisation/localization.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

std::vector<std::string> KeysOf(std::string_view text) {
    Locale locale;
    locale.PopulateFromText("Test", text);
    return locale.Keys();
}

TEST(LocaleTexts, LabelsNestByTabsAndBlocksKeepTheirInnerLines) {
    Locale locale;
    locale.PopulateFromText("English", "@Menu\n\t@Play\nBegin\n\t@Quit\nLeave\n\nnow");
    EXPECT_EQ(locale.Keys(), (std::vector<std::string>{"menu.play", "menu.quit"}));
    EXPECT_EQ(locale.Texts().at("menu.play"), "Begin");
    // The blank line inside the last block belongs to its text, while the line breaks around a
    // block do not.
    EXPECT_EQ(locale.Texts().at("menu.quit"), "Leave\n\nnow");

    // Line ends of \r\n and of \r alone mix here. Other, one tab deep, leaves Main and Title
    // behind and falls under Screen.
    EXPECT_EQ(KeysOf("@Screen\r\n\t@Main\r\n\t\t@Title\r\nA\r\t@Other\rB"),
              (std::vector<std::string>{"screen.main.title", "screen.other"}));
    EXPECT_EQ(KeysOf("@ Menu\nA\n@@Other\nB"), (std::vector<std::string>{"menu", "other"}));
}

class Localisation : public engine::testing::EngineTest {
protected:
    void Languages(std::vector<LocaleText> texts) {
        // Returns a copy at each call, so the source can be asked again.
        Localization::SetTextSource([texts = std::move(texts)] { return texts; });
    }
};

TEST_F(Localisation, MalformedBlocksAndDuplicatesAreLoggedAndSkipped) {
    ExpectError("has no label");
    ExpectError("has no place among the labels above it");
    ExpectError("Text 'a' found twice.");
    // The orphan line stands under no label, Deep skips a level below A, the second A repeats a
    // key, and Nine is far too deep. That makes four errors, two of them sharing one text.
    EXPECT_EQ(KeysOf("orphan\n@A\nfirst\n\t\t@Deep\nlost\n@B\nkept\n@A\nsecond\n\t\t\t\t\t\t\t\t@Nine\nlost"),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 4u);
    EXPECT_EQ(KeysOf("  @Spaced  \nx"), std::vector<std::string>{"spaced"});
    EXPECT_TRUE(log.Contains("Trimmed spaces on line '  @Spaced  '"));
}

TEST_F(Localisation, LookupsTrimLabelsAndFallBackWithAWarning) {
    Languages({{"English", "@Menu\n\t@Play\nBegin"}});
    Localization& texts = Localization::Instance();
    std::string value;
    // The leading @, the trailing space and the capitals are all put right before the lookup.
    EXPECT_TRUE(texts.TryGetText("@Menu.Play ", value));
    EXPECT_EQ(value, "Begin");
    EXPECT_EQ(texts["Menu.Play"], "Begin");
    // IsFound takes the key as it is, so the capitals that the lookups above accept fail here.
    EXPECT_FALSE(texts.IsFound("Menu.Play"));
    EXPECT_TRUE(texts.IsFound("menu.play"));
    EXPECT_FALSE(texts.TryGetText("Menu.Missing", value));
    EXPECT_EQ(value, "'Menu.Missing' not found.");
    EXPECT_TRUE(log.Contains("Identifier 'Menu.Missing' not found in Texts of English"));
}

TEST_F(Localisation, WithoutLanguagesEveryLookupSaysSo) {
    Languages({});
    std::string value;
    EXPECT_FALSE(Localization::Instance().TryGetText("menu.play", value));
    EXPECT_EQ(value, "[No selected locale]");
    EXPECT_EQ(Localization::Instance().CurrentLocale(), nullptr);
}

TEST_F(Localisation, TheLanguageIsTheStoredOneThenFrenchThenTheFirst) {
    struct Case {
        const char* stored;
        std::vector<const char*> names;
        const char* expected;
    } cases[] = {
        {"", {"English", "German"}, "English"},
        {"", {"English", "French"}, "French"},
        {"German", {"English", "German"}, "German"},
        {"Klingon", {"English", "German"}, "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::vector<LocaleText> texts;
        texts.reserve(c.names.size());
        for (const char* name : c.names)
            texts.push_back({name, "@A\nx"});
        Languages(std::move(texts));
        // The preference has to be in place before CurrentLocale picks a language.
        engine::PreferenceStore::SetString(Localization::LocaleNamePreference, c.stored);
        // Drops the instance of the case before, which would keep its own languages and choice.
        if (Localization::InstanceCreated()) engine::DestroyImmediate(Localization::Instance().Object());
        Localization& localization = Localization::Instance();
        EXPECT_EQ(localization.CurrentLocale()->Name(), c.expected);
        // The choice is written back, so the unknown "Klingon" is replaced by "English".
        EXPECT_EQ(engine::PreferenceStore::GetString(Localization::LocaleNamePreference), c.expected);
    }
}

/// Counts the changes of language it hears.
struct LocaleListener : engine::Component {
    void Changed() { ++changes; }
    int changes = 0;
};
REFLECT(LocaleListener, engine::Component) {}

TEST_F(Localisation, OnlyAChangeOfLanguageIsAnnounced) {
    Languages({{"English", "@A\nx"}, {"German", "@A\ny"}});
    Localization& localization = Localization::Instance();
    LocaleListener& listener = engine::SceneObject::Create("listener").AddComponent<LocaleListener>();
    // The listener is in time for the first resolution, since that happens when CurrentLocale is
    // first asked and not when the instance is made.
    localization.OnCurrentLocaleChanged.Add(&listener, &LocaleListener::Changed);
    localization.SetCurrentLocale(*localization.CurrentLocale());
    EXPECT_EQ(listener.changes, 1); // the first resolution
    localization.SetCurrentLocale(localization.Locales()[1]);
    EXPECT_EQ(listener.changes, 2);
    EXPECT_EQ(localization["a"], "y");
    EXPECT_EQ(localization.LocalesNames(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(localization.TextIds(), std::vector<std::string>{"a"});
}

} // namespace
} // namespace octolane
