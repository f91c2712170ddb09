/*
 * Checks tweens that reach their value through a reflected name, a setter or no target at all,
 * along with the shared empty tween. Meter supplies two fields and one property for the named
 * access. The fixture's Quarters helper advances time in steps of 0.25 s, so expected values can
 * be worked out as fractions of a tween's duration. Several tests also destroy a target or ask for
 * a wrong name to pin down what happens then.
 */
#include <gtest/gtest.h>

#include "engine/core/reflection.h"
#include "engine/tweening/tween_engine.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "tween/core/empty_timing_tween.h"
#include "tween/core/field_access.h"
#include "tween/core/tween_config_extensions.h"
#include "tween/extensions/value_tweens.h"
#include "tween/tween_fixture.h"

namespace octolane {
namespace {

using engine::TweenConfig;
using engine::TweenEngine;
using engine::Vector3;

/// Reflected values for the field kinds and the field access.
class Meter : public engine::Component {
public:
    float level = 2.0f;
    Vector3 offset{1, 1, 1};

    float Doubled() const { return level * 2; }
    void SetDoubled(float value) { level = value / 2; }
};
REFLECT(Meter, engine::Component) {
    FIELDS(level, offset);
    // The property is a second view of `level`, so a write through it can be told from a direct
    // field write: setting doubled to 8 leaves level at 4.
    type.Property("doubled", &Meter::Doubled, &Meter::SetDoubled);
}

class TweenAdditions : public testing::TweenTest {
protected:
    Meter& AddGauge() { return object->AddComponent<Meter>(); }
};

TEST_F(TweenAdditions, AFromTweenOfAFloatFieldRunsFromTheGivenValueToTheValueAtStart) {
    Meter& gauge = AddGauge();
    TweenEngine::From(gauge, 1.0f, TweenConfig().FloatField("level", 10.0f));
    EXPECT_EQ(gauge.level, 10.0f); // shown at once
    // Half of the 1 s tween has passed on the way from 10 back to 2, which gives 6.
    Quarters(2);
    EXPECT_FLOAT_EQ(gauge.level, 6.0f);
    // 1.25 s in total runs past the end, and the value stops on 2 without overshooting.
    Quarters(3);
    EXPECT_EQ(gauge.level, 2.0f);
}

TEST_F(TweenAdditions, ARelativeVectorFieldMovesByTheEndAndItsFromFormReturnsToTheValue) {
    Meter& gauge = AddGauge();
    TweenEngine::To(gauge, 0.5f, TweenConfig().Vector3Field("offset", {2, 0, 0}, true));
    Quarters(3);
    EXPECT_EQ(gauge.offset, Vector3(3, 1, 1));

    // The relative From form adds its offset to the current value to get the start, (3, 1, 1) +
    // (0, 4, 0), and then runs back to that current value.
    TweenEngine::From(gauge, 0.5f, TweenConfig().Vector3Field("offset", {0, 4, 0}, true));
    EXPECT_EQ(gauge.offset, Vector3(3, 5, 1));
    Quarters(3);
    EXPECT_EQ(gauge.offset, Vector3(3, 1, 1));
}

TEST_F(TweenAdditions, FieldAccessReadsAndWritesByNameAndReportsAMissingName) {
    Meter& gauge = AddGauge();
    auto get = TweenUtils::getterForField<float>(gauge, "level");
    auto set = TweenUtils::setterForField<Vector3>(gauge, "offset");
    set({0, 7, 0});
    EXPECT_EQ(gauge.offset, Vector3(0, 7, 0));
    gauge.level = 4;
    EXPECT_EQ(get(), 4.0f);

    // A missing name yields an empty function. The getter's message speaks of a property, while
    // the setter's speaks of a field.
    EXPECT_FALSE(TweenUtils::getterForField<float>(gauge, "speed"));
    EXPECT_TRUE(log.Contains("could not find property with name: speed"));
    ExpectError("could not find field with name: speed");
    EXPECT_FALSE(TweenUtils::setterForField<float>(gauge, "speed"));
    ExpectError("could not find field with name: offset");
    EXPECT_FALSE(TweenUtils::setterForField<float>(gauge, "offset")) << "a field of another type is not it";

    // Both accessors were made while the gauge was alive and are called after its end: the setter
    // does nothing and the getter falls back to 0.
    DestroyImmediate(gauge);
    set({1, 2, 3}); // the target is gone: nothing is written, nothing fails
    EXPECT_EQ(get(), 0.0f);
}

TEST_F(TweenAdditions, ANamedValueIsAPropertyBeforeAFieldAndAMissingNameLeavesTheTweenIdle) {
    Meter& gauge = AddGauge();
    TweenExtensions::floatPropTo(gauge, "doubled", 0.5f, 8.0f);
    // Halfway, doubled is 6, and its setter halves that to a level of 3.
    Quarters(1);
    EXPECT_EQ(gauge.level, 3.0f) << "through the property: doubled goes from 4 to 8";
    Quarters(1);
    EXPECT_EQ(gauge.level, 4.0f);

    TweenExtensions::vector3PropTo(gauge, "offset", 0.25f, {0, 0, 0});
    Quarters(1);
    EXPECT_EQ(gauge.offset, Vector3::Zero()) << "a field of that name";

    // The unknown name is reported when the tween is created; the steps after it then leave the
    // gauge as it was.
    ExpectError("could not find property with name: speed");
    TweenExtensions::floatPropTo(gauge, "speed", 0.25f, 1.0f);
    Quarters(2);
    EXPECT_EQ(gauge.level, 4.0f);
}

TEST_F(TweenAdditions, AnAnchoredPositionTweenPreparesOnceAndIgnoresZ) {
    auto& rect = object->AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition({10, 20});
    TweenConfig config;
    TweenConfigExtensions::anchoredPosition(config, {30, 40, 99});
    engine::TweenHandle tween = TweenEngine::To(rect, 1.0f, config.SetLoops(2));
    Quarters(2);
    EXPECT_EQ(rect.AnchoredPosition(), engine::Vector2(20, 30));
    // At 1.5 s the second iteration is half done. From the stored start (10, 20) and change (20,
    // 20) it gives (20, 30) again; starting afresh from (0, 0) would give another value.
    rect.SetAnchoredPosition({0, 0}); // the second iteration keeps the first start and change
    Quarters(4);
    EXPECT_EQ(rect.AnchoredPosition(), engine::Vector2(20, 30));
    Quarters(2);
    EXPECT_EQ(rect.AnchoredPosition(), engine::Vector2(30, 40));
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenAdditions, ACanvasRendererColourTweenWorksOnAnyTarget) {
    auto& image = object->AddComponent<engine::Image>();
    engine::SceneObject& other = engine::SceneObject::Create("Unrelated");
    TweenConfig config;
    TweenConfigExtensions::canvasRendererColor(config, image, {0, 0, 0, 0});
    // The tween belongs to `other`, while the colour it changes is that of the image captured in
    // the config. Halfway to zero the channels stand at 0.5, so they began at 1.
    TweenEngine::To(other, 0.5f, config);
    Quarters(1);
    EXPECT_EQ(image.GetColor(), engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    DestroyImmediate(image); // the setter lets go of a graphic that is gone
    Quarters(2);
}

TEST_F(TweenAdditions, AnEmptyTweenIsRegisteredBelongsToNoObjectAndRunsItsTime) {
    int completions = 0;
    engine::TweenHandle timer = TweenUtils::createEmptyTween(0.5f);
    timer.SetOnComplete([&](const engine::TweenHandle&) { ++completions; });
    timer.SetOnComplete([&](const engine::TweenHandle&) { completions += 10; }); // replaces the first
    EXPECT_TRUE(TweenEngine::TweensOf(*object).empty());
    Quarters(1);
    EXPECT_TRUE(timer.IsRunning());
    Quarters(1);
    EXPECT_FALSE(timer.IsRunning());
    // Had both callbacks been kept the sum would be 11; 10 shows that the second ran once and the
    // first not at all.
    EXPECT_EQ(completions, 10);
}

TEST_F(TweenAdditions, TheSharedEmptyTweenIsCompleteAndIgnoresSettersDestroyAndKillAll) {
    engine::TweenHandle shared = TweenEngine::EmptyTween();
    EXPECT_EQ(shared.State(), engine::TweenState::Complete);
    // These calls must leave no trace, since other callers receive the same tween: its loop count
    // is still 1 below, not -1.
    shared.SetDelay(3).SetLoops(-1);
    shared.Destroy();
    TweenEngine::KillAll();
    EXPECT_EQ(TweenEngine::EmptyTween().State(), engine::TweenState::Complete);
    EXPECT_EQ(TweenEngine::EmptyTween().Loops(), 1);

    engine::TweenHandle held = TweenEngine::EmptyTween();
    // Destroying through the engine empties the caller's handle, but the shared tween behind it
    // stays complete.
    TweenEngine::Destroy(held);
    EXPECT_TRUE(held.IsEmpty());
    EXPECT_EQ(TweenEngine::EmptyTween().State(), engine::TweenState::Complete);
}

} // namespace
} // namespace octolane
