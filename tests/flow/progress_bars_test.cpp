/*
 * Checks how progress bars turn a value into a size or a fill amount. MakeBar builds a bar with
 * one child and leaves that child's rectangle and image in the fixture, where the tests read the
 * result after each SetValue. The later tests cover the cached full width, fills that run over
 * time, maximums of zero or less, and the bar with a second bar that runs ahead.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "flow/bars/progress_bar.h"
#include "flow/bars/progress_bar_with_prefill.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

class ProgressBars : public engine::testing::EngineTest {
protected:
    /// A bar 200 by 20 units, whose sized child starts as large.
    ProgressBar& MakeBar(ProgressBarKind kind, ProgressBarDirection direction = ProgressBarDirection::LeftToRight) {
        SceneObject& object = SceneObject::Create("Bar");
        // The object stays inactive until kind, direction and child are set, so the bar first
        // becomes active with its set-up complete.
        object.SetActive(false);
        object.AddComponent<RectTransform>().SetSizeDelta({200, 20});
        SceneObject& fill = SceneObject::Create("Fill", &object.GetTransform());
        fillRect = &fill.AddComponent<RectTransform>();
        fillRect->SetSizeDelta({200, 20});
        image = &fill.AddComponent<engine::Image>();
        ProgressBar& bar = object.AddComponent<ProgressBar>();
        bar.kind = kind;
        bar.direction = direction;
        bar.bar = *fillRect;
        bar.image = *image;
        object.SetActive(true);
        Step();
        return bar;
    }

    // These point into the bar made last. A second MakeBar in the same test moves them to the new
    // bar, and the first can no longer be checked through them.
    RectTransform* fillRect = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(ProgressBars, ARectangleBarSizesItsChildAlongItsDirection) {
    ProgressBar& horizontal = MakeBar(ProgressBarKind::RectTransform);
    EXPECT_FLOAT_EQ(fillRect->Size().x, 0) << "the value 0 is applied before the first frame";
    horizontal.SetValue(5);
    EXPECT_FLOAT_EQ(fillRect->Size().x, 100) << "half of the default maximum of 10";
    // Values above the maximum are clamped: 25 becomes 10, which is the full 200 units.
    horizontal.SetValue(25);
    EXPECT_FLOAT_EQ(horizontal.Value(), 10);
    EXPECT_FLOAT_EQ(fillRect->Size().x, 200);
    // With a minimum width set, the value 0 leaves a stub of 40 units instead of nothing.
    horizontal.minBarWidth = 40;
    horizontal.SetValue(0);
    EXPECT_FLOAT_EQ(fillRect->Size().x, 40);

    ProgressBar& vertical = MakeBar(ProgressBarKind::RectTransform, ProgressBarDirection::BottomToTop);
    // A vertical bar scales the height of 20 and leaves the width alone: 2.5 / 10 * 20 = 5.
    vertical.SetValue(2.5f);
    EXPECT_FLOAT_EQ(fillRect->Size().y, 5);
    EXPECT_FLOAT_EQ(fillRect->Size().x, 200);
}

TEST_F(ProgressBars, TheWidthAtTheMaximumIsMeasuredOnceUntilItIsInvalidated) {
    ProgressBar& bar = MakeBar(ProgressBarKind::RectTransform);
    EXPECT_TRUE(bar.IsRectTransformProgress());
    EXPECT_FALSE(bar.IsImageFillProgress());
    EXPECT_FLOAT_EQ(bar.MaxValue(), 10);
    EXPECT_FLOAT_EQ(bar.MaxBarWidth(), 200);
    // Resizing the parent does not reach the bar by itself. Code that changes the size has to call
    // InvalidateMaxBarWidth, after which the value 5 gives 5 / 10 * 300 = 150.
    bar.GetComponent<RectTransform>()->SetSizeDelta({300, 20});
    EXPECT_FLOAT_EQ(bar.MaxBarWidth(), 200) << "kept from the first measure";
    bar.InvalidateMaxBarWidth();
    EXPECT_FLOAT_EQ(bar.MaxBarWidth(), 300);
    bar.SetValue(5);
    EXPECT_FLOAT_EQ(fillRect->Size().x, 150);
}

TEST_F(ProgressBars, AnImageBarFillsAtOnceOrByTweenAndASetAtOnceEndsTheTween) {
    ProgressBar& bar = MakeBar(ProgressBarKind::ImageFill);
    EXPECT_TRUE(bar.IsImageFillProgress());
    // The fill amount is the share of the maximum times maxFillAmount, so a full bar shows 1 / 1 *
    // 0.5 = 0.5.
    bar.maxFillAmount = 0.5f;
    bar.SetMaxValue(1);
    bar.SetValue(1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);

    bar.SetValue(0, true);
    Step(6); // 0.1 s of the 0.25 s fill
    // 0.1 s is 0.4 of the fill time, so a steady fill from 0.5 to 0 has reached 0.5 * (1 - 0.4) =
    // 0.3.
    EXPECT_NEAR(image->FillAmount(), 0.3f, 0.01f);
    bar.SetValue(0.8f, false);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.4f);
    // 30 frames are 0.5 s, longer than the whole fill. A fill still running would have pulled the
    // amount from 0.4 down to 0 by now.
    Step(30);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.4f) << "the old fill does not write over the value";
}

TEST_F(ProgressBars, ABarWithoutAMaximumShowsNothingRatherThanNaN) {
    ProgressBar& bar = MakeBar(ProgressBarKind::RectTransform);
    // With a maximum of 0 the share would be a division by zero, so the value is held at 0. A
    // negative maximum is treated the same way.
    bar.SetMaxValue(0);
    bar.SetValue(3);
    EXPECT_FLOAT_EQ(bar.Value(), 0);
    bar.SetMaxValue(-1);
    bar.SetValue(3);
    EXPECT_FLOAT_EQ(fillRect->Size().x, 0);
}

TEST_F(ProgressBars, APrefilledBarShowsAtOnceAndTheFillingBarCatchesUp) {
    SceneObject& object = SceneObject::Create("Prefilled");
    object.SetActive(false);
    object.AddComponent<RectTransform>().SetSizeDelta({300, 20});
    SceneObject& pre = SceneObject::Create("Pre Filling Bar", &object.GetTransform());
    RectTransform& preRect = pre.AddComponent<RectTransform>();
    SceneObject& filling = SceneObject::Create("Filling Bar", &object.GetTransform());
    RectTransform& fillingRect = filling.AddComponent<RectTransform>();
    auto& bar = object.AddComponent<ProgressBarWithPrefill>();
    bar.OnAuthored();
    bar.preFillingBar = preRect;
    object.SetActive(true);
    Step();
    ASSERT_EQ(bar.fillingBar.Get(), &fillingRect) << "found by name when authored";
    EXPECT_FLOAT_EQ(fillingRect.Size().x, 0);

    // Progress is clamped to 1. The bar in front jumps to the full 300 units while the other one
    // starts moving towards it.
    bar.SetProgress(1.5f);
    EXPECT_FLOAT_EQ(bar.Progress(), 1);
    EXPECT_FLOAT_EQ(preRect.Size().x, 300);
    EXPECT_LT(fillingRect.Size().x, 300);
    Step(31);
    EXPECT_FLOAT_EQ(fillingRect.Size().x, 300);

    bar.SetProgress(0.5f);
    Step(3);
    // The target changes while the bar is still on its way to 150. The newer one must win: 0.2 *
    // 300 = 60.
    bar.SetProgress(0.2f);
    Step(31);
    EXPECT_FLOAT_EQ(fillingRect.Size().x, 60);
    engine::Vector3 edge = bar.GetFillPosition();
    // The position is the middle of the 60 unit wide bar, so its right edge lies 30 further on.
    EXPECT_NEAR(edge.x - fillingRect.GetTransform().Position().x, 30, 1e-3f) << "the middle of the right edge";
}

} // namespace
} // namespace octolane
