/*
 * Writes small YAML and text files into a fresh content folder and loads them through Assets,
 * checking identity, lookup order, lifetime and error messages. A path is looked up in the current
 * game's folder before the common one, and a loaded asset is kept and handed out again until it is
 * destroyed. The TextNote type and its registered loader show that a file need not be YAML to
 * become an asset.
 */
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "content_test_types.h"
#include "engine/content/assets.h"
#include "engine/math/curve.h"
#include "engine/render/resources/material.h"
#include "engine/scene/world.h"

namespace engine::testing {
namespace {

/// An asset of another kind, made from a plain text file by a loader of its own.
class TextNote : public Asset {
public:
    std::string text;
};
// No field is listed because the loader fills the text itself; the reflected name is what the
// wrong-class error prints.
REFLECT(TextNote, Asset) {}

// A file that cannot be read gives a note with empty text, not a null asset.
std::unique_ptr<Asset> LoadNote(const AssetFile& file) {
    auto note = std::make_unique<TextNote>();
    note->text = Content::ReadText(file.file).value_or("");
    return note;
}
const AssetLoaderRegistrar notes{{&TypeOf<TextNote>(), {".txt"}, &LoadNote}};

class AssetStore : public ContentTest {
protected:
    void SetUp() override {
        // The base sets the content root first, as Write builds its paths from it.
        ContentTest::SetUp();
        Write("common/settings/easy.yaml",
              "class: TestTuning\nseed: 9007199254740993\ntitle: Easy\nweights: [0.5, 2]\nnext: settings/hard\n");
        Write("common/settings/hard.yaml", "class: TestTuning\ntitle: Common hard\n");
        // Hides the common file of the same path and points back to easy, which closes a ring of
        // two assets.
        Write("games/test/settings/hard.yaml", "class: TestTuning\ntitle: Hard\nnext: settings/easy\n");
        // Without a class key the file is a template, so LoadAll must pass over it.
        Write("games/test/settings/marker.yaml", "name: Marker\n");
    }
};

TEST_F(AssetStore, ADataAssetKeepsItsIdentityAndTheGamesFileHidesCommons) {
    Ref<TestTuning> easy = Assets::Load<TestTuning>("settings/easy");
    ASSERT_TRUE(easy);
    EXPECT_EQ(Assets::Load<TestTuning>("settings/easy"), easy);
    // The extension may be given, and asking for the base class Asset accepts the TestTuning.
    EXPECT_EQ(Assets::Load(std::string("settings/easy.yaml"), TypeOf<Asset>()), easy.Get());
    // The number is 2^53 + 1, the first whole number that a double cannot hold.
    EXPECT_EQ(easy->seed, 9007199254740993) << "integers are read exactly, beyond a double's range";
    EXPECT_EQ(easy->title, "Easy");
    EXPECT_EQ(easy->weights, (std::vector<float>{0.5f, 2}));
    EXPECT_EQ(easy->Path(), "settings/easy");
    ASSERT_TRUE(easy->next);
    EXPECT_EQ(easy->next->title, "Hard");
    EXPECT_EQ(easy->next, Assets::Load<TestTuning>("settings/hard"));
    EXPECT_EQ(easy->next->next, easy) << "assets that refer to each other in a ring find one another";

    std::vector<Ref<TestTuning>> all = Assets::LoadAll<TestTuning>("settings");
    ASSERT_EQ(all.size(), 2u) << "the template in the folder is not a TestTuning";
    EXPECT_EQ(all[0], easy);
    EXPECT_EQ(all[1]->title, "Hard");
}

TEST_F(AssetStore, OnePathInTwoGamesIsTwoAssets) {
    Write("games/other/settings/hard.yaml", "class: TestTuning\ntitle: Other hard\n");
    Ref<TestTuning> hard = Assets::Load<TestTuning>("settings/hard");
    // The loaded asset must be kept per game: going by path alone, the next load would return the
    // first game's.
    Content::SetGame("other");
    Ref<TestTuning> otherHard = Assets::Load<TestTuning>("settings/hard");
    ASSERT_TRUE(otherHard);
    EXPECT_EQ(otherHard->title, "Other hard") << "not the first game's file";
    Content::SetGame("test");
    EXPECT_EQ(Assets::Load<TestTuning>("settings/hard"), hard) << "each game keeps its own";
}

TEST_F(AssetStore, AnEngineAssetClassLoadsFromAMapOfItsFieldsAndIsNamedAfterItsFile) {
    // The color is quoted because a # after a space starts a comment in YAML.
    Write("common/materials/road.yaml", "class: Material\nshaderName: Standard\ncolor: \"#336699\"\n");
    Ref<Material> road = Assets::Load<Material>("materials/road");
    ASSERT_TRUE(road);
    EXPECT_EQ(road->Name(), "road");
    EXPECT_EQ(road->ShaderName(), "Standard");
    EXPECT_EQ(road->GetColor(), Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1));
}

TEST_F(AssetStore, ADestroyedAssetsRefsTestFalseAndItsPathLoadsAnew) {
    Ref<TestTuning> first = Assets::Load<TestTuning>("settings/hard");
    ASSERT_TRUE(first);
    // Destroy only marks the asset; the Step below ends the frame and clears the ref.
    Destroy(*first);
    EXPECT_TRUE(first) << "destruction waits for the frame's end";
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(Assets::IsLoaded("settings/hard"));
    Ref<TestTuning> again = Assets::Load<TestTuning>("settings/hard");
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
}

TEST_F(AssetStore, OtherKindsLoadThroughTheirLoaderAndAWrongClassIsAnError) {
    Write("common/notes/hello.txt", "Hold to drive");
    Ref<TextNote> note = Assets::Load<TextNote>("notes/hello");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "Hold to drive");
    EXPECT_EQ(note->Name(), "hello");

    // Both errors are announced before the loads that log them.
    ExpectError("the asset 'notes/hello' is a TextNote, not a TestTuning");
    ExpectError("unknown asset 'notes/missing'");
    EXPECT_FALSE(Assets::Load<TestTuning>("notes/hello"));
    EXPECT_FALSE(Assets::Load<TextNote>("notes/missing"));
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
}

TEST_F(AssetStore, AFaultInADataAssetIsOneLineWithFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The order matters: the loop names the files a, b, c and d in turn, and the expected messages
    // contain those names. Indices in messages count from zero, so weights[1] is the second entry.
    const Case cases[] = {
        {"class: TestTuning\ntitle: x\nspeed: 3\n", "games/test/bad/a.yaml:3: unknown field 'speed' of TestTuning"},
        {"class: Nothing\n", "games/test/bad/b.yaml:1: unknown class 'Nothing'"},
        {"class: TestTuning\nnext: Road/Slot\n", "games/test/bad/c.yaml:2: unknown asset 'Road/Slot'"},
        {"class: TestTuning\nweights: [1, [2]]\n", "games/test/bad/d.yaml:2: TestTuning.weights[1]: expected a single"},
    };
    char name = 'a';
    for (const Case& c : cases) {
        std::string path = std::string("bad/") + name++;
        Write("games/test/" + path + ".yaml", c.text);
        ExpectError(c.error);
        Assets::Load<TestTuning>(path);
        std::vector<std::string> errors = log.Lines(LogLevel::Error);
        ASSERT_FALSE(errors.empty());
        // The log gathers the errors of earlier cases too, so the newest one is compared.
        EXPECT_NE(errors.back().find(c.error), std::string::npos) << errors.back();
    }
    EXPECT_TRUE(log.UnexpectedErrors().empty());
}

} // namespace
} // namespace engine::testing

namespace engine::testing {
namespace {

/// A data asset with a keyed curve, as clips and particle sizes have.
class Easing : public Asset {
public:
    Curve shape;
};
REFLECT(Easing, Asset) { FIELDS(shape); }

// A separate fixture, so the files that AssetStore writes are not made for curves.
class CurveAssets : public ContentTest {};

TEST_F(CurveAssets, AKeyedCurveReadsFromContent) {
    // The first key leaves its tangent out, so a key may name just some of its fields.
    Write("games/test/tuning/ease.yaml", R"(class: Easing
shape: {keys: [{time: 0, value: 0}, {time: 1, value: 2, inTangent: 2}]}
)");
    Ref<Easing> easing = Assets::Load<Easing>("tuning/ease");
    ASSERT_TRUE(easing);
    ASSERT_EQ(easing->shape.Keys().size(), 2u);
    // At a key's own time the curve gives that key's value.
    EXPECT_FLOAT_EQ(easing->shape.Evaluate(1), 2.0f);
    EXPECT_FLOAT_EQ(easing->shape.Keys()[1].inTangent, 2.0f);
}

} // namespace
} // namespace engine::testing
