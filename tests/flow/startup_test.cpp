/*
 * Follows the start-up scene from consent to the first level or a title scene. The set-up leaves
 * "Game" on disk but not loaded, and WriteStartup then writes and loads a scene with the bar, the
 * start-up and, if wanted, a consent overlay. The tests step frames and read the outcome from the
 * values the bar passes through and from the scenes that are loaded. Scenes and preferences have
 * to be written before WriteStartup, because the start-up can begin with that call.
 */
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>
#include <vector>

#include "engine/platform/preference_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "flow/startup/startup.h"
#include "flow_fixture.h"

namespace octolane::testing {
namespace {

/// Asks for consent until the test gives it, as the consent overlay does.
struct PromptedConsent : engine::Component, IConsentOverlay {
    bool given = false;
    engine::Routine WaitForConsent() override {
        // A stored consent ends the wait before asked is set, so asked tells whether the player
        // was really prompted.
        if (Consent::IsGiven()) co_return;
        asked = true;
        // Checked again every frame. The test sets given from outside, and consent is stored just
        // after the wait ends.
        while (!given)
            co_await engine::NextFrame();
        Consent::Store();
    }
    bool asked = false;
};

class Startups : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        LoadGameFile();
    }

    /// Writes "Game" without loading it: the start-up loads it.
    void LoadGameFile() {
        LoadGame();
        // LoadGame also loads the scene, so it is unloaded again, and the notes it caused are
        // dropped so that they do not show up in a test.
        engine::SceneLoading::UnloadAsync("Game");
        Step();
        FlowNotes::Take();
    }

    void WriteStartup(bool withConsent) {
        // fmt reads doubled braces as single ones in the result. The one plain pair, after
        // /Startup, is where the overlay's field goes in, or nothing at all.
        Write("scenes/Startup.yaml", fmt::format(R"(
- name: Consent
  components: [PromptedConsent: {{}}]
- name: Startup
  components:
    - RectTransform: {{sizeDelta: [200, 20]}}
    - ProgressBar: {{bar: Fill}}
    - Startup: {{progress: /Startup{}}}
  children: [{{name: Fill, components: [RectTransform: {{sizeDelta: [200, 20]}}]}}]
)",
                                                 withConsent ? ", gdprOverlay: /Consent" : ""));
        ASSERT_NE(engine::SceneLoading::LoadNow("Startup"), nullptr);
        startup = engine::World::FindObjectOfType<Startup>();
        consent = engine::World::FindObjectOfType<PromptedConsent>();
    }

    /// The bar's values, each once, until the start-up scene is gone.
    std::vector<float> BarValuesToTheEnd() {
        std::vector<float> values;
        // The bar is held by its own Ref, which turns empty when the scene goes and so ends the
        // loop.
        engine::Ref<ProgressBar> bar = startup->progress;
        StepUntil([&] {
            if (!bar) return true;
            // A value is kept just when it differs from the last one, so a bar that rests at 0.5
            // for many frames gives one entry. A value replaced within the same frame is not seen.
            if (values.empty() || values.back() != bar->Value()) values.push_back(bar->Value());
            return false;
        });
        return values;
    }

    engine::Ref<Startup> startup;
    engine::Ref<PromptedConsent> consent;
};

TEST_F(Startups, WithoutATitleTheFirstLevelStartsAndTheStartupSceneGoes) {
    WriteStartup(false);
    // Starting the level takes no frame, so 0.75 is set and replaced by 1 in the same one.
    EXPECT_EQ(BarValuesToTheEnd(), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(engine::World::FindScene("Startup"), nullptr);
    ASSERT_TRUE(StepUntil([] { return engine::World::FindScene("Level 1") != nullptr; }));
    // With no overlay in the scene nothing is asked and nothing is stored, so the key must still
    // be missing.
    EXPECT_FALSE(engine::PreferenceStore::HasKey(Consent::PreferenceKey));
}

TEST_F(Startups, ATitleSceneOpensActiveInsteadOfALevel) {
    // The file must be there before the start-up runs, since its presence makes the difference.
    // Here 0.75 lasts long enough to be seen, unlike when a level starts.
    Write("scenes/Title.yaml", "- {name: Title Screen}\n");
    WriteStartup(false);
    EXPECT_EQ(BarValuesToTheEnd(), (std::vector<float>{0.0f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(engine::World::ActiveScene()->Name(), "Title");
    Step(10);
    EXPECT_EQ(engine::World::FindScene("Level Base"), nullptr);
    EXPECT_TRUE(FlowNotes::Take().empty());
}

TEST_F(Startups, ConsentIsAskedOnceAndNothingLoadsBeforeIt) {
    WriteStartup(true);
    // 30 frames without an answer: the bar must stay at 0 and "Game" must stay unloaded for the
    // whole wait.
    Step(30);
    EXPECT_TRUE(consent->asked);
    EXPECT_EQ(engine::World::FindScene("Game"), nullptr);
    EXPECT_EQ(startup->progress->Value(), 0.0f);
    consent->given = true;
    ASSERT_TRUE(StepUntil([] { return engine::World::FindScene("Startup") == nullptr; }));
    EXPECT_EQ(engine::PreferenceStore::GetInt(Consent::PreferenceKey), 1);
}

TEST_F(Startups, AStoredConsentOfAnyKindIsNotAskedAgain) {
    // Store writes the number 1, yet a text counts as well: what matters is that the key exists,
    // not its type or value.
    engine::PreferenceStore::SetString(Consent::PreferenceKey, "yes");
    WriteStartup(true);
    EXPECT_FALSE(consent->asked);
    EXPECT_EQ(BarValuesToTheEnd().at(1), 0.5f) << "straight to 0.5";
}

REFLECT(PromptedConsent, engine::Component) {}

} // namespace
} // namespace octolane::testing
