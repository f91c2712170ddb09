/*
 * Checks that UI graphics keep their geometry between frames, make it again when something that
 * shapes it changes, and avoid allocating or rasterising glyphs during play. The fixture builds a
 * panel with a rounded badge, a filled gauge and a text, and steps once so that they have been
 * through a frame. Tests then compare kept meshes with fresh ones, or let the scene settle, start
 * a counter and run the frames that must cost nothing. What is created or loaded has to come
 * before the counter starts, or it would be counted too.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/resources/sprite.h"
#include "engine/render/resources/texture.h"
#include "engine/scene/instantiate.h"
#include "engine/text/font.h"
#include "engine/ui/drawing/canvas_draw_list.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/screen_text.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

// Exact comparison with no tolerance: the same corners in another order count as different.
// Indices and corner counts are compared first, so the loop can index both meshes with one
// counter.
bool SameVertices(const UIMesh& a, const UIMesh& b) {
    if (a.indices != b.indices || a.vertices.size() != b.vertices.size()) return false;
    for (size_t i = 0; i < a.vertices.size(); ++i) {
        const UIVertex& x = a.vertices[i];
        const UIVertex& y = b.vertices[i];
        if (!(x.position == y.position) || !(x.color == y.color) || !(x.uv == y.uv)) return false;
    }
    return true;
}

/// The corners of everything the screen's canvases draw.
size_t DrawnVertices() {
    size_t corners = 0;
    for (const UIDrawBatch& batch : CanvasDrawList::Overlay())
        corners += batch.mesh.vertices.size();
    return corners;
}

/// What the graphic makes when asked afresh: what its kept geometry must match.
UIMesh MadeAfresh(const Graphic& graphic) {
    // Goes straight to PopulateMesh and into a mesh of its own, so the geometry that the graphic
    // keeps plays no part in the result.
    UIMesh mesh;
    graphic.PopulateMesh(mesh);
    return mesh;
}

// The panel's group is above the three graphics, so a change of its alpha reaches them as well.
// The pointers do not own anything; the objects belong to the scene.
class KeptGeometry : public testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        MakeCanvas();
        RectTransform& panel = Element("Panel", {0.5f, 0.5f}, {0, 0}, {400, 300});
        group = &panel.Object().AddComponent<CanvasGroup>();
        badgeRect = &Element("Badge", {0.5f, 0.5f}, {0, 40}, {120, 60}, &panel);
        badge = &badgeRect->Object().AddComponent<Image>();
        badge->cornerRadius = 20;
        gauge = &Element("Gauge", {0.5f, 0.5f}, {0, -40}, {100, 100}, &panel).Object().AddComponent<Image>();
        gauge->type = ImageType::Filled;
        gauge->fillAmount = 0.4f;
        label = &Element("Label", {0.5f, 0.5f}, {0, -120}, {300, 60}, &panel).Object().AddComponent<ScreenText>();
        label->SetText("12 m");
        // A frame runs before the test body, so the tests start from a canvas that has already
        // been stepped once.
        Step();
    }

    CanvasGroup* group = nullptr;
    RectTransform* badgeRect = nullptr;
    Image* badge = nullptr;
    Image* gauge = nullptr;
    ScreenText* label = nullptr;
};

TEST_F(KeptGeometry, AGraphicIsMadeAgainWhenAnythingThatShapesItChanges) {
    Texture2D& picture = Texture2D::Create(8, 8);
    // Covers 4 of the texture's 8 columns. The gauge had no sprite before, so taking this one has
    // to show in its mesh.
    Sprite& sprite = Sprite::Create(picture, Rect(0, 0, 4, 8));
    struct Case {
        const char* change;
        // Makes the change and returns the graphic on which it must show. For the group's alpha
        // that is the gauge, since the group itself has no geometry.
        std::function<Graphic&()> apply;
    };
    // Animations write fields in place, without a setter to say so: those changes must be seen too.
    const Case cases[] = {
        {"colour set", [this]() -> Graphic& { return badge->SetColor({1, 0, 0, 1}), *badge; }},
        {"fill written in place", [this]() -> Graphic& { return gauge->fillAmount = 0.9f, *gauge; }},
        {"corner written in place", [this]() -> Graphic& { return badge->cornerRadius = 5, *badge; }},
        {"size", [this]() -> Graphic& { return badgeRect->SetSizeDelta({200, 80}), *badge; }},
        {"group alpha", [this]() -> Graphic& { return group->alpha = 0.5f, *gauge; }},
        {"text", [this]() -> Graphic& { return label->SetText("125 m"), *label; }},
        {"text alpha", [this]() -> Graphic& { return label->SetAlpha(0.25f), *label; }},
        {"sprite", [&]() -> Graphic& { return gauge->SetSprite(&sprite), *gauge; }},
    };
    // The changes pile up: the badge is already red when its corner radius is written, so a case
    // is compared with the state just before it and not with the fixture's.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // These are copies. Geometry() returns a reference to the kept mesh, which would show the
        // new state after the change and leave nothing to compare with.
        std::vector<UIMesh> before{badge->Geometry(), gauge->Geometry(), label->Geometry()};
        Graphic& changed = c.apply();
        // No frame runs between the change and this call, so Geometry() has to notice the change
        // by itself.
        const UIMesh& kept = changed.Geometry();
        EXPECT_TRUE(SameVertices(kept, MadeAfresh(changed)));
        // The index must match the order in which before was filled: badge 0, gauge 1, label 2.
        // This check catches a change with no visible effect, which would pass the one above
        // trivially.
        EXPECT_FALSE(SameVertices(kept, before[&changed == badge   ? 0
                                               : &changed == gauge ? 1
                                                                   : 2]))
            << "the change shows";
    }
}

TEST_F(KeptGeometry, TheDrawOrderFollowsSortingOrdersAndCanvasesThatComeAndGo) {
    auto makeCanvas = [](const char* name, int order) -> Canvas& {
        Canvas& made = SceneObject::Create(name).AddComponent<Canvas>();
        made.SetSortingOrder(order);
        return made;
    };
    // Orders 5 and -5 place the two around the fixture's own canvas, although Front is created
    // first.
    Canvas& front = makeCanvas("Front", 5);
    Canvas& back = makeCanvas("Back", -5);
    auto names = [] {
        std::string joined;
        for (const Canvas* each : Canvas::InDrawOrder())
            joined += each->Object().Name() + " ";
        return joined;
    };
    EXPECT_EQ(names(), "Back Canvas Front ") << "equal orders keep the order in which they were enabled";
    // Moves Back from first to last. The list is read again without a frame, so it has to follow
    // the setter at once, as it does for the enabling and destroying below.
    back.SetSortingOrder(10);
    EXPECT_EQ(names(), "Canvas Front Back ");
    front.SetEnabled(false);
    EXPECT_EQ(names(), "Canvas Back ");
    front.SetEnabled(true);
    EXPECT_EQ(names(), "Canvas Front Back ");
    // The reference back is dead after this line and must not be used again.
    DestroyImmediate(back.Object());
    EXPECT_EQ(names(), "Canvas Front ");
}

TEST_F(KeptGeometry, FramesOfAnUnchangedCanvasAllocateNothingWhileThePointerDrags) {
    badge->Object().AddComponent<Button>();
    // Two pictures and a sliced frame beside the rounded, filled and written graphics.
    Image& sliced = Element("Frame", {0, 0}, {80, 80}, {120, 40}).Object().AddComponent<Image>();
    sliced.type = ImageType::Sliced;
    sliced.frame.border = {8, 8, 8, 8};
    // Presses the badge at its centre. The drag runs from x = 270 to 299, within half its width of
    // 120, so the pointer stays over the button for the 30 frames.
    PointerDown({270, 520});
    Step(3);
    // Counting starts after the press and three settling frames, so first-time work of the new
    // elements is left out.
    testing::CountedAllocations counted;
    for (int frame = 0; frame < 30; ++frame) {
        InputFeed::PointerMoved({270.0f + static_cast<float>(frame), 520});
        Step();
    }
    EXPECT_EQ(counted.Count(), 0);
}

TEST_F(KeptGeometry, APanelShownForTheFirstTimeInPlayDrawsWithoutAllocating) {
    RectTransform& hidden = Element("Hidden", {0.5f, 0.5f}, {0, 200}, {300, 100});
    for (int i = 0; i < 6; ++i)
        Element("Light", {0.5f, 0.5f}, {static_cast<float>(i * 40 - 100), 0}, {30, 30}, &hidden)
            .Object()
            .AddComponent<Image>();
    // One rounded, made as content is: its values are set before it is created in the scene.
    std::unique_ptr<SceneObject> rounded = SceneObject::CreateDormant("Rounded");
    rounded->AddComponent<RectTransform>().SetSizeDelta({120, 40});
    rounded->AddComponent<Image>().cornerRadius = 12;
    Instantiate(*rounded, &hidden.GetTransform());
    // Hidden before the first Step, so none of its elements has been drawn when the count begins.
    hidden.Object().SetActive(false);
    Step(3);
    const size_t before = DrawnVertices();

    // Activation stands outside the counted block, which covers the first frame that draws the
    // panel and nothing else.
    hidden.Object().SetActive(true);
    {
        testing::CountedAllocations counted;
        Step();
        EXPECT_EQ(counted.Count(), 0) << "its elements' geometry and the canvas's batches had room already";
    }
    // Six rectangles of 4 corners make 24, so passing 28 means that the rounded element brought
    // more than a plain rectangle's 4.
    EXPECT_GT(DrawnVertices(), before + 6 * 4 + 4) << "a rectangle each, and the rounded one's fan";
}

TEST_F(KeptGeometry, PicturesFirstDrawnInPlayFindTheirMaterialsMade) {
    canvas->SetRenderMode(RenderMode::WorldSpace);
    auto madeFace = [] { return &Sprite::Create(Texture2D::Create(8, 8), Rect(0, 0, 8, 8)); };
    const std::array faces{madeFace(), madeFace(), madeFace()};
    // The sprites exist before these frames, but the badge shows none of them until the counted
    // loop, where each one is drawn for the first time.
    Step(2);
    testing::CountedAllocations counted;
    for (Sprite* face : faces) {
        badge->SetSprite(face);
        Step();
    }
    EXPECT_EQ(counted.Count(), 0);
}

TEST_F(KeptGeometry, ATextThatCountsUpOrPopsInRasterisesAndAllocatesNothing) {
    const Font& font = Font::Load(label->Settings().font);
    // Read after the fixture's text "12 m" has been through a frame. The values below also use 0,
    // 3, 5, 9, minus, comma and colon, whose glyphs must therefore be there already.
    const uint64_t rasterised = font.RasterisedCount();
    int64_t allocations = 0;
    // The text's own part of a frame: its layout and its geometry, which the canvas then gathers.
    auto frame = [&] {
        {
            testing::CountedAllocations counted;
            // Counted apart from Step, because a changed text also makes the canvas gather its
            // batches again, and that cost is not the subject here.
            label->Geometry();
            allocations += counted.Count();
        }
        Step();
    };
    for (const char* value : {"13 m", "125 m", "-1", "1,250 m", "99:59"}) {
        label->SetText(value);
        frame();
    }
    // A pop-in animation passes through every scale on its way to the text's own.
    for (float scale = 0.05f; scale <= 1; scale += 0.05f) {
        label->GetTransform().SetLocalScale({scale, scale, 1});
        frame();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(font.RasterisedCount(), rasterised);
}

TEST_F(KeptGeometry, ALoadedTextHasItsGlyphsBeforeItIsFirstShown) {
    std::unique_ptr<SceneObject> banner = SceneObject::CreateDormant("Banner");
    banner->AddComponent<RectTransform>().SetSizeDelta({400, 100});
    banner->AddComponent<ScreenText>().SetText("Into the sea!");
    // Switched off before it is instantiated, so the copy enters the scene inactive and is not
    // shown during the next frame.
    banner->SetActive(false);
    SceneObject& copy = Instantiate(*banner, &canvasObject->GetTransform());
    Step();
    const Font& font = Font::Load(label->Settings().font);
    const uint64_t rasterised = font.RasterisedCount();
    testing::CountedAllocations counted;
    copy.SetActive(true);
    Step();
    EXPECT_EQ(font.RasterisedCount(), rasterised);
    // Shows that the text was laid out, so an unchanged glyph count cannot come from a text that
    // did nothing.
    EXPECT_FALSE(copy.GetComponent<ScreenText>()->GetTextInfo().characters.empty());
}

TEST_F(KeptGeometry, OnlyATextThatMayShowANumberHasItsDigitsMadeAhead) {
    // Digits at every title's own large size filled the atlas with glyphs that no title ever shows.
    const Font& font = Font::Load(label->Settings().font);
    // Returns how many glyphs the font rasterised while one text was loaded and stepped through a
    // frame. The dormant object is freed on return, but its copy stays in the scene.
    auto rasterisedFor = [&](std::string_view text, float size) {
        const uint64_t before = font.RasterisedCount();
        // As a level loads it: every field set before the text wakes.
        std::unique_ptr<SceneObject> loaded = SceneObject::CreateDormant("Text");
        loaded->AddComponent<RectTransform>().SetSizeDelta({600, 200});
        ScreenText& made = loaded->AddComponent<ScreenText>();
        // The settings are copied, changed and written back whole, so the font and the other
        // values stay as they were.
        TextSettings settings = made.Settings();
        settings.fontSize = size;
        made.SetSettings(settings);
        made.SetText(text);
        Instantiate(*loaded, &canvasObject->GetTransform());
        Step();
        return font.RasterisedCount() - before;
    };
    // The repeated e is counted once. The second call uses another size, so glyphs made for this
    // one cannot lower its count, and its bound of 10 is met by the digits 0 to 9 alone.
    EXPECT_EQ(rasterisedFor("Level", 97), 4u) << "L, e, v, l";
    EXPECT_GE(rasterisedFor("Level 1", 83), 10u) << "a number: its digits too";
}

TEST_F(KeptGeometry, WordsRequestedAheadAreShownWithoutRasterising) {
    label->RequestGlyphs("Quiet Juniper Way");
    const Font& font = Font::Load(label->Settings().font);
    // Read after the request, which may rasterise. From here on, setting and laying out the text
    // must not.
    const uint64_t rasterised = font.RasterisedCount();
    label->SetText("Quiet Juniper Way");
    EXPECT_FALSE(label->GetTextInfo().characters.empty());
    EXPECT_EQ(font.RasterisedCount(), rasterised);
}

} // namespace
} // namespace engine
