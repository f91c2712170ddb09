/*
 * Checks when update components register with the RootScheduler, at which point of the frame each
 * mode ticks, and how followers hear of their producer's updates. Counter records each update in
 * its own count and in the shared trace, so the tests can check both number and order. MakeCounter
 * configures a component before it wakes, and UpdateListCount and LateListCount expose the sizes
 * of two scheduler lists, where a doubled or leftover registration would show. Step then runs
 * frames at 60 per second.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/scheduling/phase_schedulers.h"
#include "app/scheduling/root_scheduler.h"
#include "app/scheduling/updateable_behaviour.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::SceneObject;

// Shared by the tests of this file, so SetUp has to clear it; otherwise entries of an earlier test
// would break the comparisons of order.
std::vector<std::string> trace;

/// Counts its updates, notes them in the trace, and may switch itself off or throw while updating.
class Counter : public UpdateableBehaviour {
public:
    // Counting and tracing come first, so an update that switches itself off or throws is still
    // recorded.
    void OnUpdate() override {
        ++updates;
        trace.push_back(Object().Name());
        if (switchOffWhileUpdating) SetIsActive(false);
        if (throwWhileUpdating) throw std::runtime_error("update failed");
    }
    int updates = 0;
    bool switchOffWhileUpdating = false;
    bool throwWhileUpdating = false;
};
REFLECT(Counter, UpdateableBehaviour) {}

/// An ordinary component, to see where the phases fall among the frame callbacks.
class FrameNoter : public engine::Component {
public:
    void OnFrame() override { trace.push_back("frame"); }
    void OnLateFrame() override { trace.push_back("late frame"); }
};
REFLECT(FrameNoter, engine::Component) {}

/// Counts the Updated events of a producer.
struct Listener : engine::Component {
    // Takes the producer because the Updated event passes it; only the number of calls matters
    // here.
    void Heard(UpdateEventProducer&) { ++heard; }
    int heard = 0;
};
REFLECT(Listener, engine::Component) {}

class UpdateScheduling : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        trace.clear();
    }

    static Counter& MakeCounter(const char* name, UpdateMode mode = UpdateMode::Update, bool active = true) {
        SceneObject& object = SceneObject::Create(name);
        // The object stays inactive while mode and switch are set, so the component wakes with its
        // final settings and does not first register under a default.
        object.SetActive(false);
        Counter& counter = object.AddComponent<Counter>();
        counter.SetUpdateMode(mode);
        counter.SetIsActive(active);
        object.SetActive(true);
        return counter;
    }

    static size_t UpdateListCount() { return RootScheduler::Instance().GetUpdateScheduler().OnUpdate.Count(); }
    static size_t LateListCount() { return RootScheduler::Instance().GetUpdateScheduler().OnLateUpdate.Count(); }
};

TEST_F(UpdateScheduling, RegistrationFollowsEnablingAndTheSwitchWithoutEverDoubling) {
    // The object is active and the component enabled; only its own switch is off, and that alone
    // keeps it out of the list.
    Counter& counter = MakeCounter("c", UpdateMode::Update, false);
    EXPECT_FALSE(counter.IsRegistered());
    counter.SetEnabled(false);
    counter.SetIsActive(true); // registers although disabled
    EXPECT_EQ(UpdateListCount(), 1u);
    Step();
    EXPECT_EQ(counter.updates, 0); // but does nothing until enabled
    // Enabling would register as well, but the switch has already done so: the list must stay at
    // one entry, or the component would update twice a frame.
    counter.SetEnabled(true);
    EXPECT_EQ(UpdateListCount(), 1u);
    for (int i = 0; i < 3; ++i) {
        counter.SetEnabled(false);
        counter.SetEnabled(true);
    }
    EXPECT_EQ(UpdateListCount(), 1u);
    // One update from this frame, since the earlier frame ran while the component was disabled.
    Step();
    EXPECT_EQ(counter.updates, 1);
    counter.SetEnabled(false);
    EXPECT_EQ(UpdateListCount(), 0u);
}

TEST_F(UpdateScheduling, ChangingTheModeMovesTheOneRegistration) {
    Counter& counter = MakeCounter("c");
    counter.SetUpdateMode(UpdateMode::LateUpdate);
    EXPECT_EQ(UpdateListCount(), 0u);
    EXPECT_EQ(LateListCount(), 1u);
    // Setting the mode it already has must not add a second entry.
    counter.SetUpdateMode(UpdateMode::LateUpdate);
    EXPECT_EQ(LateListCount(), 1u);
    counter.SetIsActive(false);
    counter.SetUpdateMode(UpdateMode::Update); // only stored while switched off
    EXPECT_EQ(UpdateListCount(), 0u);
    EXPECT_EQ(LateListCount(), 0u);
    // Destroying a component that is switched off has no registration to remove and must leave
    // both lists empty.
    engine::DestroyImmediate(counter.Object());
    EXPECT_EQ(UpdateListCount() + LateListCount(), 0u);
}

TEST_F(UpdateScheduling, TheInspectorOffersOnlyTheSettingThatTheModeUses) {
    Counter& counter = MakeCounter("c", UpdateMode::TimeInterval);
    // The interval is shown only in TimeInterval mode and the producer only in UpdateableUpdate
    // mode; switching from one to the other swaps both answers.
    EXPECT_TRUE(counter.updateTimeInterval_visibility());
    EXPECT_FALSE(counter.updateable_visibility());
    counter.SetUpdateMode(UpdateMode::UpdateableUpdate);
    EXPECT_FALSE(counter.updateTimeInterval_visibility());
    EXPECT_TRUE(counter.updateable_visibility());
}

// A level's components are set up before they wake, and some of them, on objects kept inactive, never wake.
TEST_F(UpdateScheduling, AModeSetBeforeWakingRegistersOnlyOnWaking) {
    SceneObject& dormant = SceneObject::Create("dormant");
    dormant.SetActive(false);
    // Setting a mode on an awake, active component moves its registration at once; here the
    // component has not woken, so the mode is only stored.
    dormant.AddComponent<Counter>().SetUpdateMode(UpdateMode::LateUpdate);
    SceneObject& woken = SceneObject::Create("woken");
    woken.SetActive(false);
    Counter& counter = woken.AddComponent<Counter>();
    counter.SetUpdateMode(UpdateMode::LateUpdate);
    EXPECT_EQ(LateListCount(), 0u);
    woken.SetActive(true);
    EXPECT_EQ(LateListCount(), 1u);
    // One object never woke and the other is registered; after both are destroyed the list must be
    // empty.
    engine::DestroyImmediate(dormant);
    engine::DestroyImmediate(woken);
    EXPECT_EQ(LateListCount(), 0u) << "an object destroyed before it woke left its registration behind";
}

TEST_F(UpdateScheduling, EachModeTicksAtItsPointOfTheFrame) {
    SceneObject::Create("noter").AddComponent<FrameNoter>();
    // The counters are created in an order unlike that of the frame, so the trace can match only
    // if the mode, not the creation, decides when each one ticks.
    MakeCounter("post", UpdateMode::PostUpdate);
    MakeCounter("late", UpdateMode::LateUpdate);
    MakeCounter("yield", UpdateMode::YieldUpdate);
    MakeCounter("end", UpdateMode::EndOfFrame);
    MakeCounter("update", UpdateMode::Update);
    MakeCounter("pre", UpdateMode::PreUpdate);
    MakeCounter("fixed", UpdateMode::FixedUpdate);
    MakeCounter("manual", UpdateMode::Manual);
    EXPECT_TRUE(trace.empty()); // the yield loop waits; the end-of-frame loop waits for the frame's end
    Step(2);                    // 2/60 s: the second frame holds the first physics step
    // After one frame 1/60 s is less than the 0.02 s physics step, after two 2/60 s is more. That
    // is why "fixed" appears once, ahead of the second "pre", and "manual" does not appear.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"pre", "frame", "update", "post", "yield", "late frame", "late", "end", "fixed",
                                        "pre", "frame", "update", "post", "yield", "late frame", "late", "end"}));
}

TEST_F(UpdateScheduling, StepTimeFollowsTheMode) {
    Counter& manual = MakeCounter("manual", UpdateMode::Manual);
    Counter& fixed = MakeCounter("fixed", UpdateMode::FixedUpdate);
    Counter& frame = MakeCounter("frame", UpdateMode::Update);
    Step();
    // A manual component has no step of its own and is not ticked by the frame; it updates when
    // ApplyUpdate is called.
    EXPECT_EQ(manual.UpdateDeltaTime(), 0.0f);
    EXPECT_EQ(manual.updates, 0);
    EXPECT_FLOAT_EQ(fixed.UpdateDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(frame.UpdateDeltaTime(), 1.0f / 60);
    manual.ApplyUpdate();
    EXPECT_EQ(manual.updates, 1);
}

TEST_F(UpdateScheduling, TimeIntervalTicksOnScaledTimeOnly) {
    Counter& interval = MakeCounter("interval", UpdateMode::TimeInterval);
    Counter& frame = MakeCounter("frame");
    // The interval is 1 s without having been set, and the step time reports that interval rather
    // than the frame's.
    EXPECT_EQ(interval.UpdateDeltaTime(), 1.0f);
    EXPECT_EQ(interval.updates, 0);
    // 59 frames are just under 1 s. The next 62 bring the total to 121, about 2.02 s, which gives
    // two ticks with a frame to spare against rounding.
    Step(59);
    EXPECT_EQ(interval.updates, 0);
    Step(62);
    EXPECT_EQ(interval.updates, 2);
    engine::Time::SetScale(0);
    Step(120);
    EXPECT_EQ(interval.updates, 2);
    // Frame updates go on at a time scale of 0: 59 + 62 + 120 = 241.
    EXPECT_EQ(frame.updates, 241);
}

TEST_F(UpdateScheduling, FollowersTickOnTheirProducersAnnouncedUpdates) {
    Counter& producer = MakeCounter("producer");
    // Starts switched off, so that it can change to follower mode before it first registers.
    Counter& follower = MakeCounter("follower", UpdateMode::Update, false);
    follower.SetUpdateMode(UpdateMode::UpdateableUpdate);
    follower.SetIsActive(true); // no producer yet: registered, but follows nobody
    EXPECT_EQ(follower.UpdateDeltaTime(), 0.0f);
    // The producer updates here with nobody following, which puts it one ahead of the follower
    // from now on.
    Step();
    // Assigning a producer to a component that is already registered takes effect at once, without
    // switching it off and on.
    follower.SetUpdateable(&producer);
    EXPECT_EQ(follower.Updateable(), &producer);
    EXPECT_FLOAT_EQ(follower.UpdateDeltaTime(), 1.0f / 60); // the producer's step at registration
    Step(2);
    EXPECT_EQ(follower.updates, 2);
    EXPECT_EQ(trace.back(), "follower");

    producer.switchOffWhileUpdating = true; // still announces the update in which it switched off
    // The producer's fourth update is its last, and the follower still hears it. In the two
    // remaining frames neither moves.
    Step(3);
    EXPECT_EQ(producer.updates, 4);
    EXPECT_EQ(follower.updates, 3);
}

/// Silences the announcement of its next update once.
class Quiet : public Counter {
public:
    // Makes the one-time switch of the base class available to the test.
    void SilenceNext() { SetSilentNextCallOnUpdatedEvent(true); }
    bool IsSilenced() const { return SilentNextCallOnUpdatedEvent(); }
};
REFLECT(Quiet, Counter) {}

TEST_F(UpdateScheduling, ASilencedUpdateRunsButNotifiesNobodyOnce) {
    Quiet& producer = SceneObject::Create("quiet").AddComponent<Quiet>();
    Listener& listener = SceneObject::Create("listener").AddComponent<Listener>();
    producer.Updated.Add(&listener, &Listener::Heard);
    producer.SilenceNext();
    EXPECT_TRUE(producer.IsSilenced());
    // Both updates run but only the second is announced, because the first one uses up the
    // silence.
    Step(2);
    EXPECT_EQ(producer.updates, 2);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_FALSE(producer.IsSilenced()) << "only the next one is skipped";
}

TEST_F(UpdateScheduling, AThrowingCallbackEndsThePassButKeepsTheList) {
    Counter& first = MakeCounter("first");
    Counter& second = MakeCounter("second");
    // The throw ends the pass before "second" gets its turn, so the order of creation matters
    // here. "first" stays in the list and is called again in the next frame.
    first.throwWhileUpdating = true;
    ExpectError("update failed");
    Step(2);
    EXPECT_EQ(first.updates, 2);
    EXPECT_EQ(second.updates, 0);
    EXPECT_EQ(UpdateListCount(), 2u);
}

TEST_F(UpdateScheduling, ARegistrationMadeDuringAPassRunsFromTheNext) {
    Counter& first = MakeCounter("first");
    // The plus sign turns the lambda into a plain function pointer, which is possible because it
    // captures nothing.
    first.Updated.Add(+[](UpdateEventProducer&) {
        // The event follows OnUpdate, so the trace holds one entry after the very first update.
        // The test on its size makes sure that just one late-comer is created.
        if (trace.size() == 1) MakeCounter("late-comer");
    });
    // The late-comer joins the list while the pass is running and so must not be called in this
    // frame.
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "first", "late-comer"}));
}

TEST_F(UpdateScheduling, TheRootIsOneKeptObjectAndTeardownDoesNotMakeItAgain) {
    Counter& counter = MakeCounter("c"); // its scene is made before the root's, and so torn down after it
    RootScheduler& root = RootScheduler::Instance();
    EXPECT_EQ(root.Object().Name(), "(Root Scheduler)");
    EXPECT_EQ(root.Object().GetScene(), &engine::World::KeptScene());
    EXPECT_EQ(&RootScheduler::Instance(), &root);
    // The counter must still be registered at teardown, since the case of interest is a component
    // that outlives the scheduler it is registered with.
    EXPECT_TRUE(counter.IsRegistered());

    // Destroys the objects behind counter and root, so neither reference may be used after this
    // line.
    engine::World::Teardown();
    // Existing() can answer null when there is no root, whereas Instance() has to return a
    // reference to one and so could not show its absence.
    EXPECT_EQ(RootScheduler::Existing(), nullptr);
    EXPECT_TRUE(engine::World::LoadedScenes().empty());
}

} // namespace
} // namespace octolane
