/*
 * These tests run value records against a plain float in the fixture, reached only through a
 * getter and a setter, so each write a tween makes can be seen. They cover which ends a direction
 * uses, what shows during a delay, and how a run ends: by finishing, by a restart, by an explicit
 * destroy or with its owner. Fixed records and ranged ones are both driven, and they differ in
 * what they show before their first update.
 */
#include <gtest/gtest.h>

#include "tween/records/range_tween_parameters.h"
#include "tween/records/tween_parameters.h"
#include "tween/tween_fixture.h"

namespace octolane {
namespace {

class TweenRecords : public testing::TweenTest {
protected:
    TweenGetter<float> Getter() {
        return [this] { return value; };
    }
    // Counting the calls lets a test notice a write even when it leaves the value unchanged.
    TweenSetter<float> Setter() {
        return [this](float v) {
            value = v;
            ++writes;
        };
    }

    // The ends 2 and 8 both differ from the fixture's starting 4, so a result tells which of the
    // three numbers a run used.
    FloatTween Record(TweenDirection direction, float delay = 0.0f) {
        FloatTween record;
        record.direction = direction;
        record.from = 2;
        record.to = 8;
        record.delay = delay;
        record.duration = 1;
        return record;
    }

    float value = 4.0f;
    int writes = 0;
};

// To runs from the current 4 to 8 and passes 6, From runs from 2 to the current 4 and passes 3,
// and FromTo runs from 2 to 8 and passes 5. The start is written at once, before the one second
// delay begins to pass.
TEST_F(TweenRecords, EachDirectionTakesItsEndsAndShowsItsStartThroughTheDelay) {
    struct Case {
        TweenDirection direction;
        float shownAtOnce;
        float halfway;
        float end;
    };
    const Case cases[] = {
        {TweenDirection::To, 4, 6, 8},
        {TweenDirection::From, 2, 3, 4},
        {TweenDirection::FromTo, 2, 5, 8}, // the getter is never asked
    };
    for (const Case& c : cases) {
        // The case before left the value at its own end, and To and From both read it, so it has
        // to be reset.
        value = 4;
        FloatTween record = Record(c.direction, 1.0f);
        record.Start(*object, Getter(), Setter());
        EXPECT_EQ(value, c.shownAtOnce);
        Quarters(4);
        EXPECT_EQ(value, c.shownAtOnce) << "held through the delay";
        Quarters(2);
        EXPECT_EQ(value, c.halfway);
        Quarters(2);
        EXPECT_EQ(value, c.end);
        EXPECT_TRUE(record.IsCompleted());
    }
}

TEST_F(TweenRecords, TheInspectorOffersOnlyTheEndsThatTheDirectionUses) {
    struct Case {
        TweenDirection direction;
        bool from;
        bool to;
    };
    for (Case c : {Case{TweenDirection::To, false, true}, Case{TweenDirection::From, true, false},
                   Case{TweenDirection::FromTo, true, true}}) {
        FloatTween fixed = Record(c.direction);
        FloatRangeTweenParameters ranged;
        ranged.direction = c.direction;
        EXPECT_EQ(fixed.from_visibility(), c.from) << static_cast<int>(c.direction);
        EXPECT_EQ(fixed.to_visibility(), c.to) << static_cast<int>(c.direction);
        EXPECT_EQ(ranged.from_visibility(), c.from) << static_cast<int>(c.direction);
        EXPECT_EQ(ranged.to_visibility(), c.to) << static_cast<int>(c.direction);
    }
}

TEST_F(TweenRecords, StartingAgainDestroysTheFirstRunWithoutItsHandler) {
    FloatTween record = Record(TweenDirection::FromTo);
    int completions = 0;
    record.Start(*object, Getter(), Setter()).SetOnComplete([&](const engine::TweenHandle&) { ++completions; });
    // The record's own handle is replaced by the next start, so a copy is kept to ask about the
    // first run.
    engine::TweenHandle first = record.tween;
    Quarters(2);
    record.Start(*object, Getter(), Setter());
    EXPECT_EQ(first.State(), engine::TweenState::Destroyed);
    EXPECT_EQ(value, 2.0f) << "the new run begins from the record's from value";
    Quarters(5);
    // The handler belonged to the first run alone: the restart neither calls it nor hands it on to
    // the second run, which has finished by now.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(value, 8.0f);
}

TEST_F(TweenRecords, DestroyWithCompleteLandsOnTheEndAndRunsTheHandler) {
    FloatTween record = Record(TweenDirection::To);
    int completions = 0;
    record.Start(*object, Getter(), Setter()).SetOnComplete([&](const engine::TweenHandle&) { ++completions; });
    Quarters(1);
    EXPECT_TRUE(record.IsRunning());
    // A quarter of the way in, completing jumps straight to 8 and calls the handler before Destroy
    // returns.
    record.Destroy(true);
    EXPECT_EQ(value, 8.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(record.IsRunning());
    record.Destroy(true); // nothing held: nothing happens
    EXPECT_EQ(completions, 1);
}

// This ease goes past 1 before it settles. Without a clamp, a blend factor of 1.1 would give 2 + 6
// * 1.1 = 8.6, above the end.
TEST_F(TweenRecords, AnOvershootingEaseStopsAtTheEnds) {
    FloatTween record = Record(TweenDirection::FromTo);
    record.ease = EaseType::BackOut;
    record.Start(*object, Getter(), Setter());
    for (int i = 0; i < 5; ++i) {
        Tenths(2);
        EXPECT_LE(value, 8.0f);
    }
}

TEST_F(TweenRecords, TheRunEndsSilentlyWithItsOwner) {
    engine::SceneObject& owner = engine::SceneObject::Create("Owner");
    FloatTween record = Record(TweenDirection::FromTo);
    record.Start(owner, Getter(), Setter());
    Quarters(1);
    // The setter writes to the fixture, which outlives the owner, so a late call would raise this
    // count. Landing on the end as the owner dies would raise it too.
    int writesSoFar = writes;
    DestroyImmediate(owner);
    Quarters(6);
    EXPECT_EQ(writes, writesSoFar);
    EXPECT_FALSE(record.IsRunning()) << "a tween that died with its owner is not running";
}

// A range built from one number can only draw that number, which makes the run predictable. Unlike
// a fixed record, this one leaves the value at 4 through the delay and writes its start of 10 only
// once the 0.5 s have passed.
TEST_F(TweenRecords, ARangeRecordDrawsItsTimesAndShowsNothingBeforeItsFirstUpdate) {
    FloatRangeTweenParameters record;
    record.direction = TweenDirection::FromTo;
    record.from = FloatRange(10);
    record.to = FloatRange(20);
    record.delay = FloatRange(0.5f);
    engine::TweenHandle tween = record.CreateAndStartTween(*object, Getter(), Setter(), ClampedLerp);
    EXPECT_EQ(value, 4.0f);
    Quarters(2);
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(tween.IsRunning());
    Quarters(1);
    EXPECT_EQ(value, 20.0f);
    EXPECT_FALSE(tween.IsRunning()) << "exactly 0.25 s";
}

} // namespace
} // namespace octolane
