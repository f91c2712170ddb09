/*
 * Checks that labels show the text for their id in the current language and follow later changes.
 * Languages installs the texts and picks English, and must run before Label, because a label looks
 * up its text as it wakes. Choose then switches locale, which refreshes the listening labels
 * without a Step.
 */
#include <gtest/gtest.h>

#include "app/localisation/localization.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "graphics/text/localized_text.h"
#include "graphics/text/text_mesh_ex.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

class LocalizedTexts : public engine::testing::EngineTest {
protected:
    void Languages() {
        Localization::SetTextSource([] {
            // A line starting with @ names an id and the text follows on the next line. The tests
            // ask for "score" and find @Score, so letter case doesn't matter.
            return std::vector<LocaleText>{{"English", "@Score\n{0} of {1}\n@Hello\nHello"},
                                           {"French", "@Score\n{0} sur {1}\n@Hello\nBonjour"}};
        });
        Choose(English);
    }
    /// A label that wakes with the id.
    TextMeshEx& Label(std::string id, std::vector<std::string> parameters = {}) {
        engine::SceneObject& object = engine::SceneObject::Create("Label");
        object.SetActive(false);
        auto& mesh = object.AddComponent<TextMeshEx>();
        mesh.SetFont(&engine::Font::BuiltIn());
        auto& text = object.AddComponent<LocalizedText>();
        text.SetId(std::move(id));
        if (!parameters.empty()) text.SetFormatParameters(std::move(parameters));
        object.SetActive(true);
        return mesh;
    }
    static void Choose(size_t language) {
        Localization& localization = Localization::Instance();
        // An index past the list throws, because at checks its range.
        localization.SetCurrentLocale(localization.Locales().at(language));
    }

    // These indices follow the order of the list in Languages and must change with it.
    static constexpr size_t English = 0;
    static constexpr size_t French = 1;
};

TEST_F(LocalizedTexts, PlaceholdersTakeTheParametersAndALanguageChangeRefreshes) {
    Languages();
    TextMeshEx& score = Label("score", {"3", "5"});
    TextMeshEx& hello = Label("hello");
    EXPECT_EQ(score.Text(), "3 of 5");
    EXPECT_EQ(hello.Text(), "Hello");
    Choose(French);
    EXPECT_EQ(score.Text(), "3 sur 5");
    EXPECT_EQ(hello.Text(), "Bonjour");
    score.Object().GetComponent<LocalizedText>()->SetFormatParameters({"4", "5"});
    EXPECT_EQ(score.Text(), "4 sur 5") << "at once";
    EXPECT_EQ(score.Object().GetComponent<LocalizedText>()->FormatParameters(), (std::vector<std::string>{"4", "5"}));
}

TEST_F(LocalizedTexts, AMissingOrEmptyIdShowsRed) {
    Languages();
    TextMeshEx& missing = Label("nowhere");
    EXPECT_EQ(missing.GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(missing.Text().empty()) << "the fallback text still shows";
    TextMeshEx& empty = Label("");
    EXPECT_EQ(empty.GetColor(), engine::Color(1, 0, 0, 1));
}

TEST_F(LocalizedTexts, ReawakingNeverListensTwice) {
    Languages();
    TextMeshEx& hello = Label("hello");
    auto& text = *hello.Object().GetComponent<LocalizedText>();
    text.Reawake();
    text.Reawake();
    // Overwritten by hand, so that a refresh, or the lack of one, shows in the text.
    hello.SetText("changed");
    Choose(French);
    EXPECT_EQ(hello.Text(), "Bonjour");
    // Removes the subscription once. Had either Reawake added another, the switch to English would
    // replace "kept" with "Hello".
    text.OnDestroy();
    hello.SetText("kept");
    Choose(English);
    EXPECT_EQ(hello.Text(), "kept") << "one removal leaves no subscription behind";
}

TEST_F(LocalizedTexts, DestroyingOneCreatesNoLocalization) {
    engine::SceneObject& object = engine::SceneObject::Create("Label");
    // Kept inactive so that the text doesn't wake and look up the localization before it is
    // destroyed.
    object.SetActive(false);
    object.AddComponent<LocalizedText>();
    engine::DestroyImmediate(object);
    EXPECT_FALSE(Localization::InstanceCreated());
}

} // namespace
} // namespace octolane
