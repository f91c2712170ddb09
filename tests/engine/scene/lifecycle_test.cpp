/*
 * Pins down the order in which components hear of their lives, from loading and waking through
 * frames to destruction, and what happens to routines, references and memory on the way. Most
 * tests build objects, advance the engine with Step, and compare what was recorded with the exact
 * sequence expected. Tracer components write to one shared trace, which the fixture clears before
 * each test and tests clear again between phases. Other tests count allocations after some warm-up
 * frames, or follow a counter that a routine raises, to see where it stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// Shared by every Tracer in the process, so entries from different objects interleave in the order
// in which they were called.
std::vector<std::string> trace;

/// Writes each callback it gets into the trace, prefixed with its object's name.
class Tracer : public Component {
public:
    void OnCreated() override { Note("created"); }
    void OnAfterLoad() override { Note("after-load"); }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const char* what) { trace.push_back(Object().Name() + " " + what); }
};
REFLECT(Tracer, Component) {}

/// Runs before every other class.
class EarlyTracer : public Tracer {};
// Lower priorities run first, so -100 puts this class ahead of a plain Tracer even when its object
// comes later in the scene.
REFLECT(EarlyTracer, Tracer) { type.Priority(-100); }

class Lifecycle : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The trace outlives a test, so what the last one left must go before objects are made.
        trace.clear();
    }
};

TEST_F(Lifecycle, SceneLoadWakesByPriorityThenFileOrderAndStartsBeforeTheFirstStepAndFrame) {
    // The loader only builds dormant roots, and adding a component to one notes nothing. The
    // callbacks come when the load activates during a Step.
    SceneLoading::Register("Traced", [](std::vector<std::unique_ptr<SceneObject>>& roots) {
        roots.push_back(SceneObject::CreateDormant("a"));
        roots.back()->AddComponent<Tracer>();
        roots.push_back(SceneObject::CreateDormant("b"));
        roots.back()->AddComponent<EarlyTracer>();
    });
    auto load = SceneLoading::LoadAsync("Traced");
    ASSERT_TRUE(load);
    EXPECT_TRUE(trace.empty());
    Step(); // 1/60 s: no physics step is due yet
    EXPECT_TRUE(load->IsDone());
    // After-load and created follow the order of the roots, a then b. From wake on, priority puts
    // b first. Wake and enable run as a pair for each component, while both starts are done before
    // the first frame callback.
    EXPECT_EQ(trace, (std::vector<std::string>{"a after-load", "b after-load", "a created", "b created", "b wake",
                                               "b enable", "a wake", "a enable", "b start", "a start", "b frame",
                                               "a frame", "b late", "a late"}));
    trace.clear();
    Step(); // now 2/60 s: one step of 0.02 s is due
    // 2/60 s is about 0.033 s, which passes 0.02 s once but does not reach 0.04 s. The step
    // callbacks run before those of the frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"b step", "a step", "b frame", "a frame", "b late", "a late"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeOnFirstActivationAndOnlyWhatWokeIsDestroyed) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("child", &parent.GetTransform());
    child.AddComponent<Tracer>();
    SceneObject& never = SceneObject::Create("never", &parent.GetTransform());
    never.AddComponent<Tracer>();
    // This one is inactive in its own right as well as through its parent, so activating the
    // parent does not wake it.
    never.SetActive(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"child created", "never created"}));
    trace.clear();
    parent.SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"child wake", "child enable"}));
    trace.clear();
    DestroyImmediate(parent);
    // The object that never woke hears neither disable nor destroy, although it heard created.
    EXPECT_EQ(trace, (std::vector<std::string>{"child disable", "child destroy"}));
}

/// Destroys its own object as soon as it wakes.
TEST_F(Lifecycle, AComponentDisabledBeforeItsStartWaitsAtNoCostToTheFramesAndStartsWhenEnabled) {
    Tracer& waiting = SceneObject::Create("waiting").AddComponent<Tracer>();
    waiting.SetEnabled(false);
    Step(2);
    {
        testing::CountedAllocations counted;
        Step(60);
        // A component still waiting for its start must not make the frames allocate, however long
        // it waits.
        EXPECT_EQ(counted.Count(), 0);
    }
    trace.clear();
    waiting.SetEnabled(true);
    Step();
    // Enable is noted inside SetEnabled, the rest inside Step. This is the 63rd frame, which takes
    // the time from about 1.033 s to 1.05 s, so the physics step due at 1.04 s falls in it.
    EXPECT_EQ(trace, (std::vector<std::string>{"waiting enable", "waiting start", "waiting step", "waiting frame",
                                               "waiting late"}));
}

/// Takes part in every frame, as the pieces that games spawn do.
class Ticker : public Component {
public:
    void OnFrame() override { ++frames; }
    int frames = 0;
};
REFLECT(Ticker, Component) { FIELDS(frames); }

/// Each frame destroys the piece it spawned last and spawns another: a copy of a dormant template, or a new object.
class Spawner : public Component {
public:
    void OnFrame() override {
        // Destroy takes effect at the end of the frame, so the old piece and the new one exist
        // side by side until then. On the first frame the reference is empty and there is nothing
        // to destroy.
        if (spawned) Destroy(*spawned);
        if (copies) {
            spawned = Instantiate(*piece);
            // The template is inactive and so is its copy, which has to be switched on by hand.
            spawned->SetActive(true);
        } else {
            spawned = SceneObject::Create("Piece");
            spawned->AddComponent<Ticker>();
        }
    }
    Ref<SceneObject> piece;
    Ref<SceneObject> spawned;
    bool copies = true;
};
REFLECT(Spawner, Component) {}

TEST_F(Lifecycle, ObjectsSpawnedAndDestroyedInPlayAllocateNothingOnceWarm) {
    SceneObject& piece = SceneObject::Create("Piece");
    // Kept inactive so that the template's own tickers never count. A copy takes over the
    // reflected frames field and would otherwise not start at 0.
    piece.SetActive(false);
    // More components than an object holds inside itself, and children with children.
    for (int i = 0; i < 6; ++i)
        piece.AddComponent<Ticker>();
    SceneObject& left = SceneObject::Create("Left", &piece.GetTransform());
    SceneObject::Create("Right", &piece.GetTransform());
    SceneObject::Create("Tip", &left.GetTransform()).AddComponent<Ticker>();
    for (bool copies : {true, false}) {
        Spawner& spawner = SceneObject::Create("Spawner").AddComponent<Spawner>();
        spawner.piece = piece;
        spawner.copies = copies;
        // Lets pools and lists reach their working size, so that the 60 counted frames show only
        // the steady cost.
        Step(10);
        {
            testing::CountedAllocations counted;
            Step(60);
            EXPECT_EQ(counted.Count(), 0) << (copies ? "copies" : "new objects");
        }
        ASSERT_TRUE(spawner.spawned);
        // The last piece was spawned during the frame callbacks and has not had one of its own
        // yet. The spawner would destroy it only in the next frame.
        EXPECT_EQ(spawner.spawned->GetComponent<Ticker>()->frames, 0) << "a piece is made fresh each frame";
        // Without this the first spawner would go on spawning during the second pass and blur what
        // is counted there.
        DestroyImmediate(spawner.Object());
    }
}

TEST_F(Lifecycle, MoreObjectsGoneThanEverBeforeAllocateNothing) {
    constexpr int EachFrame = 30;
    constexpr int Frames = 10;
    auto destroyFew = [](std::vector<SceneObject*>& objects) {
        for (int i = 0; i < EachFrame && !objects.empty(); ++i) {
            DestroyImmediate(*objects.back());
            objects.pop_back();
        }
    };
    // Starts as 30 null pointers, which the loop below fills in.
    std::vector<SceneObject*> objects(EachFrame);
    for (SceneObject*& object : objects)
        object = &SceneObject::Create("Piece");
    destroyFew(objects); // the frame's own lists find their size
    Step();
    objects.resize(EachFrame * Frames);
    for (SceneObject*& object : objects)
        object = &SceneObject::Create("Piece");
    // The counted part destroys 30 * 10 = 300 objects, ten times as many as the warm-up did, but
    // still 30 a frame. Room that was enough for one frame must therefore do for all of them.
    testing::CountedAllocations counted;
    for (int frame = 0; frame < Frames; ++frame) {
        destroyFew(objects);
        Step();
    }
    EXPECT_EQ(counted.Count(), 0);
}

class SelfDestroyer : public Component {
public:
    void OnWake() override { DestroyImmediate(Object()); }
};
REFLECT(SelfDestroyer, Component) { type.Priority(-1); }

TEST_F(Lifecycle, AnObjectThatDestroysItselfWhileWakingWakesNothingElse) {
    SceneObject& object = SceneObject::Create("doomed");
    object.SetActive(false);
    object.AddComponent<SelfDestroyer>();
    object.AddComponent<Tracer>();
    // Once the object has destroyed itself, the plain C++ reference to it dangles. Only this Ref
    // may be asked whether it is still there.
    Ref<SceneObject> ref(object);
    object.SetActive(true);
    EXPECT_FALSE(ref);
    // The SelfDestroyer wakes first, so the Tracer never wakes and, not having woken, hears no
    // destroy either.
    EXPECT_EQ(trace, (std::vector<std::string>{"doomed created"}));
    Step(2);
}

/// Counts the events it hears, and may destroy its object on the first one.
class Listener : public Component {
public:
    // The total is raised first because the component is gone once DestroyImmediate returns, and
    // no member may be touched after that.
    void Heard(int value) {
        total += value;
        if (destroyOnHearing) DestroyImmediate(Object());
    }
    int total = 0;
    bool destroyOnHearing = false;
};
REFLECT(Listener, Component) {}

TEST_F(Lifecycle, AReceiverThatDestroysItselfInAnEventCostsOnlyItself) {
    Event<int> event;
    Listener& first = SceneObject::Create("first").AddComponent<Listener>();
    first.destroyOnHearing = true;
    Listener& second = SceneObject::Create("second").AddComponent<Listener>();
    event.Add(&first, &Listener::Heard);
    event.Add(&second, &Listener::Heard);
    event.Raise(2);
    event.Raise(3); // the first is gone and is skipped
    // 2 + 3 = 5 shows that the second listener heard both events, including the one during which
    // the first vanished.
    EXPECT_EQ(second.total, 5);
    Step();
}

// The counter belongs to the calling test and outlives the routine, so a pointer to it stays valid
// after the host is gone.
Routine DestroyHostThenWait(SceneObject* host, int* reached) {
    ++*reached;
    co_await NextFrame();
    DestroyImmediate(*host);
    // Still runs: a routine whose host dies under it goes on to its next co_await and is not
    // resumed from there.
    ++*reached;
    co_await NextFrame();
    ++*reached; // never: the routine stopped with its host
}

TEST_F(Lifecycle, AnObjectMayDestroyItselfFromItsOwnRoutine) {
    SceneObject& object = SceneObject::Create("host");
    Tracer& tracer = object.AddComponent<Tracer>();
    int reached = 0;
    RoutineHandle routine = tracer.StartRoutine(DestroyHostThenWait(&object, &reached));
    // StartRoutine runs the routine at once up to its first wait, so the count is 1 before any
    // Step.
    EXPECT_EQ(reached, 1);
    Step(3);
    EXPECT_EQ(reached, 2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

/// Points at other objects.
class Pointer : public Component {
public:
    Ref<SceneObject> inside;
    Ref<Transform> outside;
    std::vector<Ref<Component>> list;
    int number = 0;
};
REFLECT(Pointer, Component) { FIELDS(inside, outside, list, number); }

TEST_F(Lifecycle, ACopyRemapsTheReferencesThatPointInsideItAndKeepsTheOthers) {
    SceneObject& elsewhere = SceneObject::Create("elsewhere");
    SceneObject& original = SceneObject::Create("original");
    SceneObject& child = SceneObject::Create("child", &original.GetTransform());
    Tracer& childTracer = child.AddComponent<Tracer>();
    Pointer& pointer = original.AddComponent<Pointer>();
    pointer.inside = child;
    pointer.outside = elsewhere.GetTransform();
    pointer.list = {Ref<Component>(childTracer), Ref<Component>(elsewhere.GetTransform())};
    pointer.number = 7;

    // Copying a component copies its whole object with the children, and returns the component
    // that matches the one passed in.
    Pointer& copy = Instantiate(pointer);
    ASSERT_NE(&copy, &pointer);
    SceneObject& copiedChild = copy.Object().GetTransform().GetChild(0).Object();
    EXPECT_EQ(copy.inside.Get(), &copiedChild);
    EXPECT_EQ(copy.outside.Get(), &elsewhere.GetTransform());
    ASSERT_EQ(copy.list.size(), 2u);
    // References inside a list are remapped one by one: the first pointed into the copied tree and
    // follows it, the second pointed outside and stays.
    EXPECT_EQ(copy.list[0].Get(), copiedChild.GetComponent<Tracer>());
    EXPECT_EQ(copy.list[1].Get(), &elsewhere.GetTransform());
    EXPECT_EQ(copy.number, 7);
    EXPECT_EQ(copy.Object().Name(), "original");
    copy.Object().SetName("renamed");
    EXPECT_EQ(original.Name(), "original") << "a copy shares its original's name only until it is renamed";
}

// Has no end of its own. It counts once when started and once a frame, so it stops only when
// something stops it.
Routine CountFrames(int* reached) {
    for (;;) {
        ++*reached;
        co_await NextFrame();
    }
}

/// Overrides no callback, so that a tree of them ends without hearing of it.
class Plain : public Component {};
REFLECT(Plain, Component) {}

TEST_F(Lifecycle, ATreeThatHearsNothingOfItsEndStillStopsItsRoutines) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& child = SceneObject::Create("child", &root.GetTransform());
    Plain& plain = child.AddComponent<Plain>();
    int reached = 0;
    RoutineHandle routine = plain.StartRoutine(CountFrames(&reached));
    Ref<Plain> ref(plain);
    DestroyImmediate(root);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(ref);
    Step();
    // The single count is from StartRoutine. The Step after the tree is gone adds nothing.
    EXPECT_EQ(reached, 1);
}

TEST_F(Lifecycle, HeldLoadsOfABatchAllReachNineTenthsAndActivateTogetherInOrder) {
    // The lambda takes the name by value because it runs long after the loop variable is gone. The
    // pointer stays good, as it points at a string literal.
    for (const char* name : {"One", "Two"})
        SceneLoading::Register(name, [name](std::vector<std::unique_ptr<SceneObject>>& roots) {
            roots.push_back(SceneObject::CreateDormant(name));
            roots.back()->AddComponent<Tracer>();
        });
    EXPECT_FALSE(SceneLoading::LoadAsync("Missing"));
    auto one = SceneLoading::LoadAsync("One");
    auto two = SceneLoading::LoadAsync("Two");
    one->SetAllowActivation(false);
    two->SetAllowActivation(false);
    Step(3);
    // A held load goes no further than 0.9, however many frames pass.
    EXPECT_FLOAT_EQ(one->Progress(), 0.9f);
    EXPECT_FLOAT_EQ(two->Progress(), 0.9f);
    EXPECT_FALSE(one->IsDone());
    EXPECT_TRUE(trace.empty());
    two->SetAllowActivation(true);
    Step();
    EXPECT_FALSE(two->IsDone()) << "a later load waits for the earlier one";
    one->SetAllowActivation(true);
    Step();
    EXPECT_TRUE(one->IsDone());
    EXPECT_TRUE(two->IsDone());
    EXPECT_TRUE(World::FindScene("One") && World::FindScene("Two"));
    EXPECT_EQ(trace[0], "One after-load");
    // Entries 0 to 3 are the after-load, created, wake and enable of One. Two comes next, so no
    // start is called until both scenes are in.
    EXPECT_EQ(trace[4], "Two after-load");
}

TEST_F(Lifecycle, DestroyWaitsForTheFramesEndAndDeactivationStopsRoutinesButDisablingDoesNot) {
    SceneObject& object = SceneObject::Create("object");
    Tracer& tracer = object.AddComponent<Tracer>();
    int reached = 0;
    RoutineHandle routine = tracer.StartRoutine(CountFrames(&reached));
    tracer.SetEnabled(false);
    Step(2);
    // One count at the start and one for each of the two frames: a disabled component keeps its
    // routines running.
    EXPECT_EQ(reached, 3);
    object.SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    object.SetActive(true);
    Ref<SceneObject> ref(object);
    Destroy(object);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    Step();
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// Takes the name by value so that the routine holds its own copy. A reference would dangle at the
// first wait, when the caller's temporary string is gone.
Routine UnloadOwnScene(std::string name, int* reached) {
    co_await NextFrame();
    SceneLoading::UnloadAsync(name);
    ++*reached;
    co_await NextFrame();
    ++*reached; // never: the scene and the routine's host are gone
}

TEST_F(Lifecycle, ASceneCanUnloadItselfFromItsOwnRoutineWhileItIsActive) {
    SceneLoading::Register("Self", [](std::vector<std::unique_ptr<SceneObject>>& roots) {
        roots.push_back(SceneObject::CreateDormant("host"));
        roots.back()->AddComponent<Tracer>();
    });
    Scene* scene = SceneLoading::LoadNow("Self");
    ASSERT_TRUE(scene);
    World::SetActiveScene(*scene);
    int reached = 0;
    World::FindObjectOfType<Tracer>()->StartRoutine(UnloadOwnScene("Self", &reached));
    Step(4);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(World::FindScene("Self"), nullptr);
    EXPECT_EQ(World::FindObjectOfType<Tracer>(), nullptr);
    // Another scene has become the active one, so unloading the active scene does not leave the
    // world without any.
    EXPECT_NE(World::ActiveScene(), nullptr);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

class Speaker {
public:
    virtual ~Speaker() = default;
    virtual int Volume() const = 0;
};

class Loud : public Component {
public:
    int decibels = 0;
};
REFLECT(Loud, Component) { FIELDS(decibels); }

/// Lists an interface before its component base, so its parts do not start at its own address.
class LoudSpeaker : public Speaker, public Loud {
public:
    int Volume() const override { return decibels + boost; }
    int boost = 0;
};
REFLECT(LoudSpeaker, Loud) { FIELDS(boost); }

TEST_F(Lifecycle, ACopyFindsEachClassesFieldsWhereverItsPartLies) {
    LoudSpeaker& original = SceneObject::Create("speaker").AddComponent<LoudSpeaker>();
    original.decibels = 90;
    original.boost = 5;
    // Speaker comes first in the object, so the fields of Loud and of LoudSpeaker have to be found
    // from where each part begins, not from one shared address.
    LoudSpeaker& copy = Instantiate(original);
    EXPECT_EQ(copy.decibels, 90);
    EXPECT_EQ(copy.boost, 5);
    // Read through the interface, which lies at another address than the component: 90 + 5 = 95.
    EXPECT_EQ(Ref<Speaker>(copy)->Volume(), 95);
}

} // namespace
} // namespace engine
