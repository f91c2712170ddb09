/*
 * Checks how an Event calls its subscribers while its list changes, how raises nest, how lists
 * reuse room, how live subscriptions are counted, and what becomes of entries whose receiver
 * throws or is destroyed. Receivers write to a shared list of strings, so one comparison shows
 * both who was called and in what order. The tests that need the log or scene objects run in an
 * EngineTest fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Notes each call as its name and the value, and can change the event from inside its own handler.
// The list of calls must be set before the first raise, the event only when one of the two flags
// is.
struct Receiver {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    Event<int>* event = nullptr;
    bool addDuringRaise = false;
    bool removeSelfDuringRaise = false;

    void Hear(int value) {
        calls->push_back(name + std::to_string(value));
        if (addDuringRaise) {
            // Cleared before the add, so that the receiver subscribes again just once. Otherwise
            // each later call of Hear would add one more entry.
            addDuringRaise = false;
            event->Add(this, &Receiver::Hear);
        }
        if (removeSelfDuringRaise) event->Remove(this, &Receiver::Hear);
    }
    void Other(int value) { calls->push_back(name + "other" + std::to_string(value)); }
};

TEST(Event, RaiseWalksTheListAsItStoodAndRemoveTakesTheLastMatch) {
    std::vector<std::string> calls;
    Event<int> event;
    Receiver a{&calls, "a", &event, true, false};
    Receiver b{&calls, "b", &event, false, true};
    event.Add(&a, &Receiver::Hear);
    event.Add(&b, &Receiver::Hear);
    event.Add(&a, &Receiver::Other);
    event.Raise(1); // a adds itself again and b removes itself: this raise still sees the old list
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "aother1"}));
    calls.clear();
    // The list is now Hear of a, Other of a, and the Hear that a added at the end, with b gone.
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "aother2", "a2"}));
    EXPECT_TRUE(event.Remove(&a, &Receiver::Hear)); // the last of a's two Hear subscriptions
    // b took itself off during the first raise, so there is nothing left to match.
    EXPECT_FALSE(event.Remove(&b, &Receiver::Hear));
    calls.clear();
    event.Raise(3);
    // The order tells which entry went: had Remove taken the first match, this would read aother3,
    // a3.
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "aother3"}));
}

int nestedDepth = 0;
Event<int> nested;
void Recurse(int depth) {
    nestedDepth = std::max(nestedDepth, depth);
    // The bound ends the recursion: the raise of 1 leads to 2 and then 3, each inside the one
    // before, and depth 3 raises no more.
    if (depth < 3) nested.Raise(depth + 1);
}

TEST(Event, RaisesMayNestAndACopiedEventHasNoSubscribers) {
    nested.Add(&Recurse);
    nested.Raise(1);
    EXPECT_EQ(nestedDepth, 3);
    Event<int> copy = nested;
    EXPECT_TRUE(copy.Empty());
    // The event is at namespace scope and outlives the test, so its subscription is taken off
    // here.
    EXPECT_TRUE(nested.Remove(&Recurse));
    EXPECT_TRUE(nested.Empty());
}

TEST(Event, AFirstListenerTakesTheRoomOfAListThatEnded) {
    std::vector<std::string> calls;
    Receiver a{&calls, "a"};
    Receiver b{&calls, "b"};
    {
        Event<int> ended;
        ended.Add(&a, &Receiver::Hear);
        ended.Add(&b, &Receiver::Hear);
    }
    Event<int> event;
    {
        // Counts only the two adds. The raise comes after this scope because the receivers build
        // strings and grow their list of calls.
        testing::CountedAllocations counted;
        event.Add(&a, &Receiver::Hear);
        event.Add(&b, &Receiver::Hear);
        EXPECT_EQ(counted.Count(), 0);
    }
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Event, SubscriptionsAreCountedUntilTheyAreRemovedClearedOrTheirEventGoes) {
    // The count covers the subscriptions of more than one event, so the test compares against
    // where it stood at the start.
    const int64_t before = Subscriptions::LiveCount();
    std::vector<std::string> calls;
    Receiver a{&calls, "a"};
    Event<int> kept;
    kept.Add(&a, &Receiver::Hear);
    kept.Add(&a, &Receiver::Other);
    {
        Event<int> gone;
        gone.Add(&a, &Receiver::Hear);
        EXPECT_EQ(Subscriptions::LiveCount(), before + 3);
    }
    EXPECT_EQ(Subscriptions::LiveCount(), before + 2);
    Event<int> replaced;
    replaced.Add(&a, &Receiver::Hear);
    replaced = std::move(kept); // the list that was there goes, the moved one is still counted once
    // Three were live before the move, two of kept and one of replaced. The one that was
    // overwritten goes, which leaves two.
    EXPECT_EQ(Subscriptions::LiveCount(), before + 2);
    EXPECT_TRUE(replaced.Remove(&a, &Receiver::Other));
    // A removal that finds nothing must not lower the count, so it has dropped by one below, not
    // two.
    EXPECT_FALSE(replaced.Remove(&a, &Receiver::Other));
    EXPECT_EQ(Subscriptions::LiveCount(), before + 1);
    replaced.Clear();
    EXPECT_EQ(Subscriptions::LiveCount(), before);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

struct Thrower {
    int heard = 0;
    void Throw(int) { throw std::runtime_error("receiver failed"); }
    void Count(int) { ++heard; }
};

class Events : public testing::EngineTest {};

TEST_F(Events, AReceiverThatThrowsCostsOnlyItself) {
    ExpectError("receiver failed");
    Event<int> event;
    Thrower thrower;
    event.Add(&thrower, &Thrower::Throw);
    // Subscribed after the thrower, so it is heard only if the raise goes on past the exception.
    event.Add(&thrower, &Thrower::Count);
    event.Raise(1);
    EXPECT_EQ(thrower.heard, 1);
    EXPECT_TRUE(log.Contains("receiver failed"));
}

/// A component that subscribes and never unsubscribes, as a careless receiver of a long-lived event does.
class Listener : public Component {
public:
    void Hear(int) { ++heard; }
    int heard = 0;
};
REFLECT(Listener, Component) {}

TEST_F(Events, AnEventThatOutlivesItsReceiversDropsTheirEntriesAsItGrows) {
    Event<int> longLived;
    // Each round leaves one entry whose receiver is destroyed. Nothing raises or removes in this
    // loop, so a count below 40 shows that adding alone drops dead entries.
    for (int level = 0; level < 100; ++level) {
        SceneObject& object = SceneObject::Create("Listener");
        longLived.Add(&object.AddComponent<Listener>(), &Listener::Hear);
        DestroyImmediate(object);
    }
    EXPECT_LT(longLived.Count(), 40u) << "a hundred destroyed receivers, and their entries went";
    SceneObject& alive = SceneObject::Create("Alive");
    Listener& listener = alive.AddComponent<Listener>();
    longLived.Add(&listener, &Listener::Hear);
    // The live entry now has dead ones before and after it, and must be neither dropped with them
    // nor called twice.
    for (int i = 0; i < 40; ++i) {
        SceneObject& passing = SceneObject::Create("Passing");
        longLived.Add(&passing.AddComponent<Listener>(), &Listener::Hear);
        DestroyImmediate(passing);
    }
    longLived.Raise(1);
    EXPECT_EQ(listener.heard, 1) << "a live receiver keeps its entry";
}

} // namespace
} // namespace engine
