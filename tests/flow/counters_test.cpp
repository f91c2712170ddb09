/*
 * Checks how counters clamp, announce, reset and store their values. A test makes a counter, or
 * loads one from a scene, changes it, and compares its value, the events heard or the preference
 * store with what it expects. CounterEars turns events into strings, so that their order and
 * arguments are compared in one list. Frames run when a test steps them, so an effect seen without
 * a step in between was made by the call itself. Stored keys begin with "test." because FlowTest
 * writes a project with that preference path.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "flow/counters/float_counter.h"
#include "flow/counters/int_counter.h"
#include "flow/counters/persistent_int_counter.h"
#include "flow_fixture.h"

namespace octolane::testing {
namespace {

using Notes = std::vector<std::string>;

/// Notes every event of one counter.
template <class Counter, class V>
struct CounterEars {
    // The events are given this object's address, so the ears have to stay where they were built.
    // Changes made before this point go unheard, which keeps a test's preparation out of the list.
    explicit CounterEars(Counter& counter) {
        counter.ValueIncreased.Add(this, &CounterEars::Increased);
        counter.ValueDecreased.Add(this, &CounterEars::Decreased);
        counter.ValueSet.Add(this, &CounterEars::Set);
        counter.ValueChanged.Add(this, &CounterEars::Changed);
    }
    void Increased(V value, V by) { heard.push_back("increased " + Text(value) + " by " + Text(by)); }
    void Decreased(V value, V by) { heard.push_back("decreased " + Text(value) + " by " + Text(by)); }
    void Set(V value) { heard.push_back("set " + Text(value)); }
    void Changed(V value) { heard.push_back("changed " + Text(value)); }
    // The cast drops any fraction, so int and float counters give the same text: 2.0f becomes "2"
    // and not "2.000000".
    static std::string Text(V value) { return std::to_string(static_cast<long long>(value)); }

    // Leaves an empty list behind, so that the next check sees just the events raised since this
    // one.
    Notes Take() { return std::exchange(heard, {}); }
    Notes heard;
};

class Counters : public FlowTest {
protected:
    // The object is inactive while the fields are filled in, so the counter is switched on with
    // its name and maximum already in place. A persistent counter needs this, as it reads its
    // stored value on activation.
    template <class C>
    C& MakeCounter(const char* name = "", int maximum = 1000000) {
        engine::SceneObject& object = engine::SceneObject::Create("Counter");
        object.SetActive(false);
        C& counter = object.template AddComponent<C>();
        // For a type that does not derive from IntCounter both arguments are ignored, and the
        // caller sets the fields itself.
        if constexpr (std::is_base_of_v<IntCounter, C>) {
            counter.counterName = name;
            counter.maximumValue = maximum;
        }
        object.SetActive(true);
        return counter;
    }

    // The project's preference path, one point, and the counterName "Gems" given to the counters
    // below.
    static constexpr const char* GemsKey = "test.Gems";
};

// The changed event comes before the increased, decreased or set event and carries the value now
// held, while the second event carries the amount or value asked for. With a maximum of 3, going
// from 2 up by 5 gives "changed 3" and then "increased 3 by 5". There is no lower limit at zero: 3
// less 7 is -4.
TEST_F(Counters, ChangesRaiseTheirEventsInOrderAndOnlyWhenTheValueMoves) {
    IntCounter& counter = MakeCounter<IntCounter>("", 3);
    CounterEars<IntCounter, int> ears(counter);
    struct Case {
        const char* what;
        void (*act)(IntCounter&);
        Notes heard;
    };
    // The rows share one counter, so each starts from the value the row before it left: 0, 0, 2,
    // 3, 3, 3, -4, -4. Reordering them changes what they expect.
    const Case cases[] = {
        {"by zero", [](IntCounter& c) { c.IncreaseValue(0); }, {}},
        {"increase", [](IntCounter& c) { c.IncreaseValue(2); }, {"changed 2", "increased 2 by 2"}},
        {"past the maximum", [](IntCounter& c) { c.IncreaseValue(5); }, {"changed 3", "increased 3 by 5"}},
        {"at the maximum", [](IntCounter& c) { c.IncreaseValue(1); }, {}},
        {"set above the maximum reports the request", [](IntCounter& c) { c.SetValue(5); }, {}},
        {"below zero", [](IntCounter& c) { c.DecreaseValue(7); }, {"changed -4", "decreased -4 by 7"}},
        {"same value", [](IntCounter& c) { c.SetValue(-4); }, {}},
        {"set", [](IntCounter& c) { c.SetValue(5); }, {"changed 3", "set 5"}},
    };
    for (const Case& c : cases) {
        c.act(counter);
        EXPECT_EQ(ears.Take(), c.heard) << c.what;
    }
    EXPECT_EQ(counter.Value(), 3);
}

TEST_F(Counters, SumsSaturateInsteadOfOverflowing) {
    IntCounter& counter = MakeCounter<IntCounter>("", INT_MAX);
    counter.SetValue(INT_MAX - 1);
    counter.IncreaseValue(INT_MAX);
    EXPECT_EQ(counter.Value(), INT_MAX);
    counter.SetValue(INT_MIN + 1);
    counter.DecreaseValue(10);
    EXPECT_EQ(counter.Value(), INT_MIN);
    // INT_MIN has no positive counterpart in an int, so the amount cannot simply be negated and
    // added. The exact result, INT_MIN - INT_MIN, is 0 and needs no clamping.
    counter.DecreaseValue(INT_MIN);
    EXPECT_EQ(counter.Value(), 0) << "taking away the most negative sum adds it";
}

TEST_F(Counters, ARunCounterReturnsToZeroWhenALevelStarts) {
    LoadGame();
    auto& counter = MakeCounter<GameRunIntCounter>();
    // Differs from 0 so that the reset below is seen to go to zero and not to the initial value.
    counter.initialValue = 4;
    counter.IncreaseValue(6);
    Game().Won();
    EXPECT_EQ(counter.Value(), 6) << "held through the end of the run";
    CounterEars<IntCounter, int> ears(counter);
    Game().SetInitializing();
    EXPECT_EQ(ears.Take(), (Notes{"changed 0", "set 0"}));
    // Leaves the initializing state, so that the second SetInitializing enters it anew and would
    // be heard if the counter raised events for an unchanged 0.
    Game().SetWaitingToPlay();
    Game().SetInitializing();
    EXPECT_TRUE(ears.Take().empty()) << "already 0";
}

// A frame is 1/60 s. The ten changes take 10 frames, and 14 more make 24, or 0.4 s: longer than
// the 0.25 s a single change waits, yet nothing is stored. After 7 more, 31 frames or about 0.52 s
// from the first change, the sum of 10 is there.
TEST_F(Counters, APersistentCounterWritesOnceABurstIsOverUnderTheGamesKey) {
    auto& counter = MakeCounter<PersistentIntCounter>("Gems");
    for (int change = 0; change < 10; ++change) {
        counter.IncreaseValue(1);
        Step(1);
    }
    EXPECT_FALSE(engine::PreferenceStore::HasKey(GemsKey));
    engine::Time::SetScale(0); // the wait counts real time
    Step(14);                  // 0.4 s after the first change
    EXPECT_FALSE(engine::PreferenceStore::HasKey(GemsKey));
    Step(7);
    EXPECT_EQ(engine::PreferenceStore::GetInt(GemsKey), 10);
    EXPECT_FALSE(counter.IsWritePending());

    counter.IncreaseValue(5);
    // 14 frames are about 0.23 s, just short of the wait, and the 2 that follow bring it to about
    // 0.27 s.
    Step(14);
    EXPECT_EQ(engine::PreferenceStore::GetInt(GemsKey), 10);
    Step(2);
    EXPECT_EQ(engine::PreferenceStore::GetInt(GemsKey), 15) << "a single change is written 0.25 s later";
}

TEST_F(Counters, APendingWriteIsMadeWhenTheCounterGoesOrTheApplicationQuits) {
    struct Case {
        const char* what;
        void (*end)(PersistentIntCounter&);
    };
    const Case cases[] = {
        {"disabled", [](PersistentIntCounter& c) { c.SetEnabled(false); }},
        {"deactivated", [](PersistentIntCounter& c) { c.Object().SetActive(false); }},
        {"destroyed", [](PersistentIntCounter& c) { engine::DestroyImmediate(c.Object()); }},
        {"quit", [](PersistentIntCounter&) { engine::Application::NotifyQuit(); }},
    };
    for (const Case& c : cases) {
        // Empties the store so that the new counter starts at 0 and the 7 read back is not left
        // over from the row before.
        engine::PreferenceStore::DeleteAll();
        auto& counter = MakeCounter<PersistentIntCounter>("Gems");
        counter.IncreaseValue(7);
        // No frame runs between the change and the check, so the value can reach the store just
        // through this call and not through the timed write.
        c.end(counter);
        EXPECT_EQ(engine::PreferenceStore::GetInt(GemsKey), 7) << c.what;
        EXPECT_FALSE(counter.IsWritePending()) << c.what;
    }
}

TEST_F(Counters, APersistentCounterStartsFromItsStoredValueOrItsInitialOne) {
    struct Case {
        const char* what;
        void (*store)();
        int value;
    };
    // A value stored under another type counts as nothing stored: neither the text "40" nor the
    // float 40 is converted, and the counter falls back to 3.
    const Case cases[] = {
        {"nothing stored", [] {}, 3},
        {"stored", [] { engine::PreferenceStore::SetInt(GemsKey, 40); }, 40},
        {"text", [] { engine::PreferenceStore::SetString(GemsKey, "40"); }, 3},
        {"float", [] { engine::PreferenceStore::SetFloat(GemsKey, 40.0f); }, 3},
    };
    for (const Case& c : cases) {
        engine::PreferenceStore::DeleteAll();
        c.store();
        // Built by hand because initialValue, which MakeCounter does not set, must be in place
        // before the object is activated.
        engine::SceneObject& object = engine::SceneObject::Create("Counter");
        object.SetActive(false);
        auto& counter = object.AddComponent<PersistentIntCounter>();
        counter.counterName = "Gems";
        counter.initialValue = 3;
        object.SetActive(true);
        EXPECT_EQ(counter.Value(), c.value) << c.what;
    }
}

// Destroying the counter would flush a pending write and 60 frames would outlast the timed one, so
// an explicit Save that still leaves no file shows that nothing was put in the store.
TEST_F(Counters, APersistentCounterWithoutANameNeverTouchesTheStore) {
    auto& counter = MakeCounter<PersistentIntCounter>();
    counter.IncreaseValue(3);
    engine::DestroyImmediate(counter.Object());
    Step(60);
    engine::PreferenceStore::Save();
    EXPECT_FALSE(std::filesystem::exists(engine::PreferenceStore::FilePath()));
}

TEST_F(Counters, CountersAreAuthoredInContent) {
    // Above the authored maximum of 50 and different from the initial 5, so the result tells which
    // of the three values was applied.
    engine::PreferenceStore::SetInt(GemsKey, 80);
    Write("scenes/Shop.yaml", R"(
- name: Wallet
  components:
    - PersistentIntCounter: {counterName: Gems, maximumValue: 50, initialValue: 5}
    - FloatCounter: {maximumValue: 2.5, initialValue: 1.5}
)");
    ASSERT_NE(engine::SceneLoading::LoadNow("Shop"), nullptr);
    Step();
    auto& gems = *engine::World::FindObjectOfType<PersistentIntCounter>();
    EXPECT_EQ(gems.Value(), 50) << "the stored value, within the maximum";
    EXPECT_FLOAT_EQ(engine::World::FindObjectOfType<FloatCounter>()->Value(), 1.5f);
}

// The fields are set after activation but before the first step, and still count. From 2, adding 4
// stops at the maximum of 5 while the event reports the full 4; taking away 0 raises nothing.
TEST_F(Counters, AFloatCounterAppliesItsInitialValueBeforeItsFirstFrame) {
    auto& counter = MakeCounter<FloatCounter>();
    counter.initialValue = 2;
    counter.maximumValue = 5;
    CounterEars<FloatCounter, float> ears(counter);
    Step();
    counter.IncreaseValue(4);
    counter.DecreaseValue(0);
    EXPECT_EQ(ears.Take(), (Notes{"changed 2", "set 2", "changed 5", "increased 5 by 4"}));
}

} // namespace
} // namespace octolane::testing
