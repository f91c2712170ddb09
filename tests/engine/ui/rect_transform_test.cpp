/*
 * Checks the arithmetic of rectangles placed by anchors: conversion between anchored and world
 * positions, stretching with a parent, fitting the canvas to the screen, and layout groups. Most
 * expectations follow a write with no frame in between, since positions and sizes are worked out
 * when asked for. Tests of the canvas fit and of groups that run by themselves call
 * UISystem::UpdateLayout first, and the last test calls Rebuild on its groups directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

class RectTransforms : public testing::UITest, public ::testing::WithParamInterface<Vector2Int> {};

// Canvas units times the scale factor give pixels, so the offsets below are multiplied by scale
// before they are compared with world positions.
TEST_P(RectTransforms, AnchoredAndWorldPositionsAgreeBothWaysOnEveryScreen) {
    Vector2Int screen = GetParam();
    MakeCanvas(screen);
    float scale = canvas->ScaleFactor();
    Vector2 pixels{static_cast<float>(screen.x), static_cast<float>(screen.y)};
    EXPECT_NEAR(canvas->GetRectTransform().Size().x * scale, pixels.x, 1e-2f);
    EXPECT_NEAR(canvas->GetRectTransform().Size().y * scale, pixels.y, 1e-2f);

    // Pinned to the top-right corner by its own top-right corner.
    RectTransform& badge = Element("Badge", {1, 1}, {-20, -30}, {100, 50});
    // The anchored position places the pivot, so with the pivot at its top-right corner the
    // badge's own corner lies 20 units left of and 30 below the screen's.
    badge.SetPivot({1, 1});
    Vector3 corner = badge.GetTransform().Position();
    EXPECT_NEAR(corner.x, pixels.x - 20 * scale, 1e-2f);
    EXPECT_NEAR(corner.y, pixels.y - 30 * scale, 1e-2f);
    Vector3 corners[4];
    badge.GetWorldCorners(corners);
    // Corner 0 is the lower-left one, a full width and height away from the pivot.
    EXPECT_NEAR(corners[0].x, corner.x - 100 * scale, 1e-2f);
    EXPECT_NEAR(corners[0].y, corner.y - 50 * scale, 1e-2f);

    // A write of the world position is read back at once as an anchored position, and the other way round.
    badge.GetTransform().SetPosition({pixels.x - 50 * scale, pixels.y - 60 * scale, 0});
    EXPECT_NEAR(badge.AnchoredPosition().x, -50, 1e-2f);
    EXPECT_NEAR(badge.AnchoredPosition().y, -60, 1e-2f);
    badge.SetAnchoredPosition({-5, -5});
    EXPECT_NEAR(badge.GetTransform().Position().x, pixels.x - 5 * scale, 1e-2f);

    // A nested element follows its parent's world moves and keeps its anchored position.
    RectTransform& label = Element("Label", {0, 0}, {10, 10}, {20, 20}, &badge);
    Vector2 anchored = label.AnchoredPosition();
    badge.GetTransform().SetPosition({pixels.x / 2, pixels.y / 2, 0});
    EXPECT_EQ(label.AnchoredPosition(), anchored);
    // The label is anchored to the badge's lower-left corner, 100 units left of the pivot that was
    // just moved, and stands 10 to the right of it: 90 units left in total.
    EXPECT_NEAR(label.GetTransform().Position().x, pixels.x / 2 + (-100 + 10) * scale, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, RectTransforms,
                         ::testing::Values(Vector2Int{540, 960}, Vector2Int{360, 840}, Vector2Int{1280, 720}));

class RectLayout : public testing::UITest {};

TEST_F(RectLayout, StretchedChildrenFollowTheirParentsSizeAndOffsetsMatchTheSizeDelta) {
    MakeCanvas();
    RectTransform& panel = Element("Panel", {0.5f, 0.5f}, {0, 0}, {200, 100});
    RectTransform& fill = Element("Fill", {0, 0}, {0, 0}, {0, 0}, &panel);
    fill.SetAnchors({0, 0}, {1, 1});
    fill.SetOffsetMin({10, 5});
    fill.SetOffsetMax({-10, -5});
    // Insets of 10 and 5 on both sides leave 200 - 20 = 180 by 100 - 10 = 90. The size delta is
    // the difference from the parent's size, hence negative.
    EXPECT_EQ(fill.Size(), (Vector2{180, 90}));
    EXPECT_EQ(fill.SizeDelta(), (Vector2{-20, -10}));
    panel.SetSizeDelta({300, 100});
    // The offsets are fixed and the size follows: 300 - 20 = 280.
    EXPECT_EQ(fill.Size(), (Vector2{280, 90}));
    EXPECT_EQ(fill.OffsetMin(), (Vector2{10, 5}));

    // Growing around a pivot at the left keeps the left edge where it was.
    panel.SetPivot({0, 0.5f});
    // Taken after the pivot has changed, because that change may move the panel by itself.
    Vector3 before[4];
    panel.GetWorldCorners(before);
    // Axis 0 is the width. The height stays as it was.
    panel.SetSizeWithCurrentAnchors(0, 400);
    Vector3 after[4];
    panel.GetWorldCorners(after);
    EXPECT_NEAR(after[0].x, before[0].x, 1e-3f);
    EXPECT_NEAR(after[2].x - after[0].x, 400, 1e-3f);
}

TEST_F(RectLayout, AnElementMovedUnderAnotherParentStretchesOverItsNewParent) {
    MakeCanvas();
    RectTransform& wide = Element("Wide", {0.5f, 0.5f}, {0, 0}, {300, 100});
    RectTransform& narrow = Element("Narrow", {0.5f, 0.5f}, {0, 0}, {80, 40});
    RectTransform& fill = Element("Fill", {0, 0}, {0, 0}, {0, 0}, &wide);
    fill.SetAnchors({0, 0}, {1, 1});
    EXPECT_EQ(fill.Size(), (Vector2{300, 100}));
    // With false the local values are kept instead of the world placement, so the anchors stretch
    // the element over the new parent.
    fill.GetTransform().SetParent(&narrow.GetTransform(), false);
    EXPECT_EQ(fill.Size(), (Vector2{80, 40}));
    // Out of any rectangle, it keeps its own size alone.
    fill.GetTransform().SetParent(nullptr, false);
    // Without a parent rectangle the anchors add nothing and the size delta of {0, 0} is what
    // remains. The anchors themselves survive, so the element stretches again once it is back
    // under Wide.
    EXPECT_EQ(fill.Size(), (Vector2{0, 0}));
    fill.GetTransform().SetParent(&wide.GetTransform(), false);
    EXPECT_EQ(fill.Size(), (Vector2{300, 100}));
}

TEST_F(RectLayout, ACanvasLaysOutItsGroupsEachFrameWhileTheyAreEnabled) {
    MakeCanvas();
    RectTransform& row = Element("Row", {0.5f, 0.5f}, {0, 0}, {300, 100});
    RectTransform& a = Element("A", {0.5f, 0.5f}, {}, {50, 40}, &row);
    auto& group = row.Object().AddComponent<HorizontalLayoutGroup>();
    UISystem::UpdateLayout();
    const Vector2 placed = a.AnchoredPosition();
    const Vector2 moved = placed + Vector2{33, 0};
    a.SetAnchoredPosition(moved);
    UISystem::UpdateLayout();
    // An enabled group overwrites a position written by hand at the next layout. While it is
    // disabled the written position stays, and enabling it again brings the placed one back.
    EXPECT_EQ(a.AnchoredPosition(), placed);

    group.SetEnabled(false);
    a.SetAnchoredPosition(moved);
    UISystem::UpdateLayout();
    EXPECT_EQ(a.AnchoredPosition(), moved);

    group.SetEnabled(true);
    UISystem::UpdateLayout();
    EXPECT_EQ(a.AnchoredPosition(), placed);
}

TEST_F(RectLayout, ACanvasFitsTheScreenAgainWhenTheScreenOrItsOwnRectangleChanges) {
    MakeCanvas();
    // Its centre is 20 left of and 30 below the screen's corner, so its own top-right corner is 30
    // units to the right of that corner and 5 below it.
    RectTransform& corner = Element("Corner", {1, 1}, {-20, -30}, {100, 50});
    auto topRight = [&] {
        Vector3 corners[4];
        corner.GetWorldCorners(corners);
        return Vector2{corners[2].x, corners[2].y};
    };
    UISystem::UpdateLayout();
    UISystem::UpdateLayout(); // fitted already: nothing moves
    EXPECT_EQ(topRight(), (Vector2{570, 955}));

    Window::SetSize(1080, 1920);
    UISystem::UpdateLayout();
    // The scale is 2 here: 1080 + 30 * 2 = 1140 and 1920 - 5 * 2 = 1910.
    EXPECT_EQ(topRight(), (Vector2{1140, 1910}));

    canvas->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    UISystem::UpdateLayout();
    EXPECT_EQ(topRight(), (Vector2{1140, 1910})) << "a canvas moved off the screen is laid over it again";
}

TEST_F(RectLayout, AWindowOfOnePixelIsSafe) {
    MakeCanvas({1, 1});
    RectTransform& badge = Element("Badge", {1, 1}, {-20, -30}, {100, 50});
    UISystem::UpdateLayout();
    Vector3 position = badge.GetTransform().Position();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y));
    // The scale must stay above zero even here, as a division by a zero scale would give positions
    // that are not finite.
    EXPECT_GT(canvas->ScaleFactor(), 0);
}

TEST_F(RectLayout, LayoutGroupsLineChildrenUpWithPaddingSpacingAndAlignment) {
    MakeCanvas();
    RectTransform& row = Element("Row", {0.5f, 0.5f}, {0, 0}, {300, 100});
    auto& group = row.Object().AddComponent<HorizontalLayoutGroup>();
    group.padding = {10, 10, 5, 5};
    group.spacing = 20;
    group.childAlignment = TextAnchor::MiddleCenter;
    RectTransform& a = Element("A", {0.5f, 0.5f}, {}, {50, 40}, &row);
    RectTransform& b = Element("B", {0.5f, 0.5f}, {}, {70, 60}, &row);
    // Places the children at once, without waiting for UpdateLayout.
    group.Rebuild();
    Vector3 ac[4], bc[4], rc[4];
    a.GetWorldCorners(ac);
    b.GetWorldCorners(bc);
    row.GetWorldCorners(rc);
    // 50 + 20 + 70 = 140 of 280 inside: centred, the block starts 70 in from the padding.
    EXPECT_NEAR(ac[0].x - rc[0].x, 10 + 70, 1e-3f);
    // Corner 3 is the lower-right one, so this is the gap between the two. B starts 80 + 50 + 20 =
    // 150 from the row's left edge.
    EXPECT_NEAR(bc[0].x - ac[3].x, 20, 1e-3f);
    EXPECT_NEAR((ac[0].y + ac[1].y) / 2, (rc[0].y + rc[1].y) / 2, 1e-3f);
    EXPECT_NEAR((bc[0].y + bc[1].y) / 2, (rc[0].y + rc[1].y) / 2, 1e-3f);

    auto& column = row.Object().AddComponent<VerticalLayoutGroup>();
    // Both groups sit on the same object and would place the same children, so the horizontal one
    // is switched off first.
    group.SetEnabled(false);
    column.childControlWidth = true;
    column.Rebuild();
    // The column has its own padding, left at its default, so the controlled width is the row's
    // full 300 and not the 280 of before.
    EXPECT_NEAR(a.Size().x, 300, 1e-3f);
    a.GetWorldCorners(ac);
    b.GetWorldCorners(bc);
    // The row has not moved, so its corners from above still hold. A starts at the row's top edge
    // and B directly at A's lower edge, with no spacing.
    EXPECT_NEAR(rc[1].y - ac[1].y, 0, 1e-3f);
    EXPECT_NEAR(ac[0].y - bc[1].y, 0, 1e-3f);
}

} // namespace
} // namespace engine
