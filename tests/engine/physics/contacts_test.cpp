/*
 * Builds small scenes of boxes, advances them step by step and checks which contact callbacks
 * arrive, in what number and with what data. Recorder components append a line for each enter and
 * exit to the shared log `heard`, which SetUp empties before each test; stays are only counted.
 * ContactsTest::Make puts a Recorder on each object it creates, so both sides of a pair write to
 * the log. The tests that count allocations use StayCounter instead, since adding strings to the
 * log would itself allocate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/physics_fixture.h"
#include "engine/scene/world.h"
#include "support/allocation_counter.h"

namespace engine {
namespace {

// One log for all Recorders, in the order of their calls. Tests that don't check which side is
// called first sort it before comparing.
std::vector<std::string> heard;

/// Notes every trigger and collision callback that its object hears, with the other collider's object.
class Recorder : public Component {
public:
    void OnTriggerEnter(Collider& other) override { Note("trigger enter", other); }
    // Counted and not logged, so the size of `heard` depends on enters and exits alone, however
    // many steps a test runs.
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("trigger exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("collision enter", *collision.collider);
        // Stored before the hook runs, and replaced by each later enter or stay. A reference to
        // `last` therefore shows a newer collision after further steps.
        last = collision;
        // Stays the last statement: the hook may destroy this component's object, so no member may
        // be read after it returns.
        if (onCollisionEnter) onCollisionEnter(*this);
    }
    void OnCollisionStay(const Collision& collision) override {
        ++stays;
        last = collision;
    }
    void OnCollisionExit(const Collision& collision) override { Note("collision exit", *collision.collider); }

    void Note(const char* what, Collider& other) {
        // Gives lines such as "a trigger enter b": the hearer first, then the object that holds
        // the other collider. Tests compare these strings whole.
        heard.push_back(Object().Name() + " " + what + " " + other.Object().Name());
    }

    Collision last;
    // Trigger and collision stays share this count.
    int stays = 0;
    std::function<void(Recorder&)> onCollisionEnter;
};
REFLECT(Recorder, Component) {}

class ContactsTest : public testing::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        heard.clear();
    }

    enum class Kind { Static, Kinematic, Dynamic, StaticTrigger, KinematicTrigger, DynamicTrigger };

    // Makes a unit box of the given kind with a Recorder. The two static kinds get no Rigidbody.
    // The others have gravity switched off, so they stay where they are put until a test turns it
    // on or gives them a velocity.
    SceneObject& Make(const std::string& name, Kind kind, Vector3 position) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        bool trigger = kind == Kind::StaticTrigger || kind == Kind::KinematicTrigger || kind == Kind::DynamicTrigger;
        box.SetIsTrigger(trigger);
        if (kind != Kind::Static && kind != Kind::StaticTrigger) {
            Rigidbody& body = object.AddComponent<Rigidbody>();
            body.SetUseGravity(false);
            body.SetIsKinematic(kind == Kind::Kinematic || kind == Kind::KinematicTrigger);
        }
        object.AddComponent<Recorder>();
        return object;
    }
};

// The table follows two rules. A collision needs two solid colliders of which at least one is
// dynamic. A trigger callback needs at least one trigger and at least one Rigidbody in the pair,
// kinematic or not; thus a static trigger hears a kinematic box but not a static one.
TEST_F(ContactsTest, WhichPairsRaiseTriggerAndCollisionCallbacks) {
    using K = Kind;
    enum Expect { None, Trigger, Touch };
    struct Case {
        K a, b;
        Expect expect;
    } cases[] = {
        {K::Static, K::Static, None},
        {K::Static, K::Kinematic, None},
        {K::Static, K::Dynamic, Touch},
        {K::Kinematic, K::Kinematic, None},
        {K::Kinematic, K::Dynamic, Touch},
        {K::Dynamic, K::Dynamic, Touch},
        {K::StaticTrigger, K::Static, None},
        {K::StaticTrigger, K::StaticTrigger, None},
        {K::StaticTrigger, K::Kinematic, Trigger},
        {K::StaticTrigger, K::Dynamic, Trigger},
        {K::KinematicTrigger, K::Static, Trigger},
        {K::KinematicTrigger, K::StaticTrigger, Trigger},
        {K::KinematicTrigger, K::Kinematic, Trigger},
        {K::DynamicTrigger, K::Dynamic, Trigger},
        {K::DynamicTrigger, K::DynamicTrigger, Trigger},
    };
    for (const Case& c : cases) {
        heard.clear();
        SceneObject& a = Make("a", c.a, {0, 0, 0});
        // Half a unit above a box of size 1, so the two overlap by 0.5 and no case depends on
        // movement.
        SceneObject& b = Make("b", c.b, {0, 0.5f, 0});
        // The second step would log another line if an enter were repeated or an exit came early.
        Steps(2);
        // Puts the line of "a" before that of "b", whichever object was called first.
        std::sort(heard.begin(), heard.end());
        std::vector<std::string> expected;
        if (c.expect == Trigger) expected = {"a trigger enter b", "b trigger enter a"};
        if (c.expect == Touch) expected = {"a collision enter b", "b collision enter a"};
        // A failure names the kinds by their enum values: 0 with 2 is Static with Dynamic.
        EXPECT_EQ(heard, expected) << static_cast<int>(c.a) << " with " << static_cast<int>(c.b);
        DestroyImmediate(a);
        DestroyImmediate(b);
        // This step runs with both objects gone, so the next pair starts in an empty place.
        // Anything logged here is dropped by the clear at the top of the loop.
        Steps(1);
    }
}

/// Hears nothing of contacts.
class Deaf : public Component {
public:
    void OnFrame() override {}
};
REFLECT(Deaf, Component) {}

/// Hears one kind of 2D callback alone.
class Hears2D : public Component {
public:
    void OnTriggerExit2D(Collider2D&) override {}
};
REFLECT(Hears2D, Component) {}

// Phases belong to the class, so no scene or step is needed. Overriding a single 2D exit is enough
// to get the phase, while overriding OnFrame, which has nothing to do with contacts, is not.
TEST(ContactPhase, OnlyClassesThatOverrideACallbackOfContactsHaveThePhase) {
    EXPECT_TRUE(HasPhase(TypeOf<Recorder>().Phases(), Phase::Contacts));
    EXPECT_TRUE(HasPhase(TypeOf<Hears2D>().Phases(), Phase::Contacts));
    EXPECT_FALSE(HasPhase(TypeOf<Deaf>().Phases(), Phase::Contacts));
    EXPECT_FALSE(HasPhase(TypeOf<BoxCollider>().Phases(), Phase::Contacts));
}

TEST_F(ContactsTest, LayersThatIgnoreEachOtherPassThrough) {
    BoxCollider& ground = Ground();
    ground.Object().SetLayer(3);
    SceneObject& ghost = Make("ghost", Kind::Dynamic, {0, 1, 0});
    ghost.SetLayer(4);
    ghost.GetComponent<Rigidbody>()->SetUseGravity(true);
    Physics::IgnoreLayerCollision(3, 4);
    // Set as 3 with 4 and read as 4 with 3: the rule holds in both directions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    Steps(30);
    // A box resting on the ground has its centre at 0.5. Below -0.5 the centre has passed the
    // middle of the ground, which reaches from -1 to 0.
    EXPECT_LT(ghost.GetTransform().Position().y, -0.5f);
    EXPECT_TRUE(heard.empty());
    Physics::IgnoreLayerCollision(3, 4, false);
    // Back to half a unit above the ground. The velocity is cleared as well, or the box would
    // start its second fall with the speed of the first.
    ghost.GetComponent<Rigidbody>()->SetPosition({0, 1, 0});
    ghost.GetComponent<Rigidbody>()->SetVelocity({});
    Steps(30);
    EXPECT_NEAR(ghost.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST_F(ContactsTest, ALayerChangedInPlayCountsFromTheNextStep) {
    BoxCollider& ground = Ground();
    SceneObject& ball = Make("ball", Kind::Dynamic, {0, 1, 0});
    ball.SetLayer(4);
    ball.GetComponent<Rigidbody>()->SetUseGravity(true);
    // The rule is made before the ground joins layer 3, so at first it does not concern this pair
    // and the ball lands.
    Physics::IgnoreLayerCollision(3, 4);
    Steps(30);
    ASSERT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f) << "it rests on the ground";
    // The pair is already in contact when the layer changes, so the step has to give up a standing
    // contact and not merely avoid making a new one.
    ground.Object().SetLayer(3);
    Steps(30);
    EXPECT_LT(ball.GetTransform().Position().y, -0.5f) << "the ground that it now ignores lets it through";
}

// The car has the Rigidbody but no collider; the bumper has the collider but no body. The one pair
// gives three lines: both of them hear the zone, while the zone hears once and is told of the
// bumper, the object that holds the collider.
TEST_F(ContactsTest, BothTheCollidersObjectAndItsBodysObjectHearIt) {
    SceneObject& car = SceneObject::Create("car");
    car.AddComponent<Rigidbody>().SetUseGravity(false);
    car.AddComponent<Recorder>();
    SceneObject& bumper = SceneObject::Create("bumper", &car.GetTransform());
    bumper.AddComponent<BoxCollider>();
    bumper.AddComponent<Recorder>();
    Make("zone", Kind::StaticTrigger, {0, 0.5f, 0});
    Steps(2);
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (std::vector<std::string>{"bumper trigger enter zone", "car trigger enter zone",
                                               "zone trigger enter bumper"}));
}

TEST_F(ContactsTest, ExitsComeWhenTheyPartButNotWhenAColliderIsDisabledOrResized) {
    SceneObject& zone = Make("zone", Kind::StaticTrigger, {0, 0, 0});
    SceneObject& ball = Make("ball", Kind::Dynamic, {0, 0, 0});
    Steps(2);
    EXPECT_EQ(heard.size(), 2u);
    // Growing from 1 to 3 keeps the ball inside, so the pair goes on without a break.
    zone.GetComponent<BoxCollider>()->SetSize({3, 3, 3});
    Steps(2);
    EXPECT_EQ(heard.size(), 2u) << "resizing gives no second enter";
    EXPECT_GT(zone.GetComponent<Recorder>()->stays, 0);
    ball.GetComponent<Rigidbody>()->SetPosition({10, 0, 0});
    Steps(2);
    // Compared unsorted: the zone's line comes before the ball's, for the enters and again for the
    // exits.
    EXPECT_EQ(heard, (std::vector<std::string>{"zone trigger enter ball", "ball trigger enter zone",
                                               "zone trigger exit ball", "ball trigger exit zone"}));
    heard.clear();
    ball.GetComponent<Rigidbody>()->SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_EQ(heard.size(), 2u);
    // The log holds two enters from the line above; an exit caused by disabling would make it
    // longer.
    zone.GetComponent<BoxCollider>()->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(heard.size(), 2u) << "disabling sends no exit";
}

TEST_F(ContactsTest, ACollisionNamesBothCollidersAndItsContacts) {
    Ground();
    SceneObject& ball = Make("ball", Kind::Dynamic, {0, 1, 0});
    ball.GetComponent<Rigidbody>()->SetUseGravity(true);
    ball.GetComponent<Rigidbody>()->SetVelocity({0, -5, 0});
    // Stops at the step that logs the first enter. The ground has no Recorder, so that line is the
    // ball's and `last` describes the first impact.
    ASSERT_TRUE(StepUntil([] { return !heard.empty(); }, 100));
    const Collision& c = ball.GetComponent<Recorder>()->last;
    EXPECT_EQ(c.thisCollider, ball.GetComponent<BoxCollider>());
    EXPECT_EQ(c.collider->Object().Name(), "ground");
    // Empty because the ground is a collider without a body.
    EXPECT_FALSE(c.rigidbody);
    ASSERT_GT(c.ContactCount(), 0);
    // The normal points from the other collider towards this one, so it is up for a box that lands
    // on the ground.
    EXPECT_EQ(c.GetContact(0).normal, Vector3(0, 1, 0));
    EXPECT_NEAR(c.GetContact(0).point.y, 0, 0.05f);
    // Positive for a falling ball, so this is the other side's velocity minus its own: 0 - (-5)
    // gives 5, and gravity adds a little on the way.
    EXPECT_GT(c.relativeVelocity.y, 4);
    EXPECT_GT(c.impulse.y, 0);
}

TEST_F(ContactsTest, ARestingBodyHearsEveryCornerOfEachOfItsParts) {
    Ground();
    // An unheard box touches the ground beside them, in manifolds of its own.
    SceneObject& unheard = SceneObject::Create("unheard");
    unheard.GetTransform().SetPosition({-4, 0.5f, 0});
    unheard.AddComponent<BoxCollider>();
    unheard.AddComponent<Rigidbody>();
    SceneObject& one = Make("one", Kind::Dynamic, {0, 0.5f, 0});
    SceneObject& two = Make("two", Kind::Dynamic, {4, 0.5f, 0});
    SceneObject& second = SceneObject::Create("second part", &two.GetTransform());
    // The two boxes of this body span x from 3.5 to 4.5 and from 5 to 6, so they meet the ground
    // apart from each other. The second has no Recorder; its callbacks reach the one on the body's
    // object.
    second.GetTransform().SetLocalPosition({1.5f, 0, 0});
    second.AddComponent<BoxCollider>();
    for (SceneObject* body : {&one, &two})
        body->GetComponent<Rigidbody>()->SetUseGravity(true);
    Steps(30);
    EXPECT_EQ(one.GetComponent<Recorder>()->last.ContactCount(), 4);
    // Each part meets the ground in a pair of its own.
    const Collision& last = two.GetComponent<Recorder>()->last;
    // Four and not eight: each callback carries the corners of one pair, whichever of the two
    // parts was reported last.
    EXPECT_EQ(last.ContactCount(), 4);
    EXPECT_EQ(last.collider->Object().Name(), "ground");
}

TEST_F(ContactsTest, AColliderMovedUnderAMovingBodyIsNamedInItsNextContact) {
    Ground();
    SceneObject& cart = Make("cart", Kind::Dynamic, {0, 3, 0});
    cart.GetComponent<Rigidbody>()->SetUseGravity(true);
    SceneObject& wheel = SceneObject::Create("wheel");
    wheel.GetTransform().SetPosition({5, 5, 0});
    SphereCollider& sphere = wheel.AddComponent<SphereCollider>();
    // The wheel first spends some steps as a collider with no body, so the change of parent has to
    // move a known collider over to the cart's body.
    Steps(3);
    wheel.GetTransform().SetParent(&cart.GetTransform());
    // The wheel's lowest point is now 1.5 below the cart's centre and the box's only 0.5, so the
    // wheel is the first to touch.
    wheel.GetTransform().SetLocalPosition({0, -1, 0});
    ASSERT_TRUE(StepUntil([&] { return cart.GetComponent<Recorder>()->last.ContactCount() > 0; }, 200));
    const Collision& c = cart.GetComponent<Recorder>()->last;
    EXPECT_EQ(c.thisCollider, &sphere);
    EXPECT_EQ(sphere.AttachedRigidbody(), cart.GetComponent<Rigidbody>());
    // The wheel, one below, stops the cart one unit higher than its box would.
    Steps(50);
    EXPECT_NEAR(cart.GetTransform().Position().y, 1.5f, 0.05f);
}

// The car's only collider sits on a child that is turned a little before each step. The contact
// has to last through all of it: no enter or exit, one stay a step, and no drift or speed from the
// change of shape.
TEST_F(ContactsTest, ABodyWhoseOnePartTurnsOnItStaysInTouchWithWhatItRestsOn) {
    Ground();
    SceneObject& car = SceneObject::Create("car");
    Rigidbody& body = car.AddComponent<Rigidbody>();
    Recorder& recorder = car.AddComponent<Recorder>();
    SceneObject& hull = SceneObject::Create("hull", &car.GetTransform());
    BoxCollider& box = hull.AddComponent<BoxCollider>();
    box.SetSize({1, 1, 3});
    // The underside of the box is level with the car's origin (0.5 - 0.5 = 0), so the car rests at
    // y = 0. The offset of 1 along z makes the centre of mass swing around the car as the hull
    // turns.
    box.SetCenter({0, 0.5f, 1});
    Steps(20);
    // Taken at rotation 0. After 36 turns of 10 degrees the hull has come full circle, so the
    // tensor must match this one again.
    const Vector3 moments = body.InertiaTensor();
    heard.clear();
    int stays = recorder.stays;
    for (int turn = 1; turn <= 36; ++turn) {
        hull.GetTransform().SetLocalRotation(Quaternion::Euler(0, 10.0f * static_cast<float>(turn), 0));
        Steps(1);
        ASSERT_NEAR(car.GetTransform().Position().y, 0, 0.01f) << "turn " << turn;
        ASSERT_NEAR((body.WorldCenterOfMass() - hull.GetTransform().TransformPoint(box.Center())).Magnitude(), 0,
                    1e-3f);
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(heard.empty()) << heard.front();
    EXPECT_EQ(recorder.stays, stays + 36);
    EXPECT_LT(body.Velocity().Magnitude(), 0.05f);
    EXPECT_NEAR((body.InertiaTensor() - moments).Magnitude(), 0, 1e-4f);
}

TEST_F(ContactsTest, ABodyMayBeDestroyedInsideItsOwnCollisionCallback) {
    Ground();
    SceneObject& ball = Make("ball", Kind::Dynamic, {0, 0.6f, 0});
    ball.GetComponent<Rigidbody>()->SetUseGravity(true);
    // The hook reaches the object through its argument, and Recorder has noted the enter by then.
    // That is why exactly one line is expected below.
    ball.GetComponent<Recorder>()->onCollisionEnter = [](Recorder& self) { DestroyImmediate(self.Object()); };
    Ref<SceneObject> ref(ball);
    Steps(10);
    EXPECT_FALSE(ref);
    EXPECT_EQ(heard.size(), 1u);
    // Further steps run with the body gone from the simulation.
    Steps(5);
}

TEST_F(ContactsTest, ABodyMadeKinematicOrReparentedInsideACallbackIsSafe) {
    Ground();
    SceneObject& a = Make("a", Kind::Dynamic, {0, 0.6f, 0});
    SceneObject& b = Make("b", Kind::Dynamic, {3, 0.6f, 0});
    for (SceneObject* o : {&a, &b})
        o->GetComponent<Rigidbody>()->SetUseGravity(true);
    a.GetComponent<Recorder>()->onCollisionEnter = [](Recorder& self) {
        self.GetComponent<Rigidbody>()->SetIsKinematic(true);
    };
    Ref<SceneObject> parent(a);
    // The hook keeps its own copy of the Ref. Once b hangs under a and its own Rigidbody is
    // destroyed, its box belongs to a's body, as checked below.
    b.GetComponent<Recorder>()->onCollisionEnter = [parent](Recorder& self) {
        self.GetTransform().SetParent(&parent->GetTransform());
        DestroyImmediate(*self.GetComponent<Rigidbody>());
    };
    // One enter from each box, so both hooks have run before the checks.
    ASSERT_TRUE(StepUntil([] { return heard.size() >= 2; }, 50));
    Steps(10);
    EXPECT_TRUE(a.GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_EQ(b.GetComponent<BoxCollider>()->AttachedRigidbody(), a.GetComponent<Rigidbody>());
    EXPECT_TRUE(std::isfinite(b.GetTransform().Position().y));
}

TEST_F(ContactsTest, ATriggerRidingOnAMovingBodyGoesWithIt) {
    SceneObject& cart = Make("cart", Kind::Dynamic, {0, 0, 0});
    SceneObject& sensor = SceneObject::Create("sensor", &cart.GetTransform());
    sensor.GetTransform().SetLocalPosition({0, 0, 2});
    sensor.AddComponent<SphereCollider>().SetIsTrigger(true);
    sensor.AddComponent<Recorder>();
    Make("wall", Kind::Static, {0, 0, 10});
    cart.GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
    // Searches for one line and does not compare the whole log, because the wall and the cart have
    // Recorders of their own that may write too.
    auto sensed = [] { return std::find(heard.begin(), heard.end(), "sensor trigger enter wall") != heard.end(); };
    ASSERT_TRUE(StepUntil(sensed, 200));
    // The sensor's ball, 0.5 across its middle, meets the wall's face at 9.5 when the cart is at 7.
    EXPECT_NEAR(cart.GetTransform().Position().z, 7, 0.15f);
}

/// Counts the steps of contact that its object hears, and keeps nothing.
class StayCounter : public Component {
public:
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerStay(Collider&) override { ++stays; }
    // Trigger and collision stays together; a collision's enter is not counted.
    int stays = 0;
    int enters = 0;
};
REFLECT(StayCounter, Component) {}

TEST_F(ContactsTest, EachOfHundredsOfPairsAtOnceEntersAndExitsOnceEachWay) {
    constexpr int Gates = 20, Shuttles = 48;
    constexpr float GateSpacing = 3; ///< Units between gates along x.
    for (int i = 0; i < Gates; ++i)
        Make("gate", Kind::StaticTrigger, {static_cast<float>(i) * GateSpacing, 0, 0})
            .GetComponent<BoxCollider>()
            ->SetSize({1, 1, 4 * Shuttles});
    // Long enough to stand in a dozen gates at once: near 600 pairs touch together, and they form and part in
    // every order.
    std::vector<Rigidbody*> shuttles;
    for (int j = 0; j < Shuttles; ++j) {
        // The fronts start between -18 and -12, short of the first gate at 0. The shift by j % 7
        // spreads the shuttles' arrivals over several steps. With 1.5 between centres along z,
        // boxes 1 wide don't touch each other.
        SceneObject& shuttle = Make("shuttle", Kind::Kinematic, {-30.0f - static_cast<float>(j % 7), 0, j * 1.5f});
        shuttle.GetComponent<BoxCollider>()->SetSize({36, 1, 1});
        shuttles.push_back(shuttle.GetComponent<Rigidbody>());
    }
    // There and back: each pair forms again after it parted.
    for (float way : {0.5f, -0.5f})
        for (int step = 1; step <= 260; ++step) {
            // One way is 260 steps of 0.5, or 130 units. The hindmost shuttle's tail goes from -54
            // to 76, beyond the last gate at 57, so each shuttle leaves each gate before it turns
            // back.
            for (Rigidbody* shuttle : shuttles)
                shuttle->MovePosition(shuttle->Position() + Vector3(way, 0, 0));
            Steps(1);
        }
    auto count = [](const char* line) { return std::count(heard.begin(), heard.end(), line); };
    // 2 passes of 20 gates by 48 shuttles make 1920 lines. All gates share one name and all
    // shuttles another, so each count covers all pairs together.
    EXPECT_EQ(count("gate trigger enter shuttle"), 2 * Gates * Shuttles);
    EXPECT_EQ(count("gate trigger exit shuttle"), 2 * Gates * Shuttles);
    EXPECT_EQ(count("shuttle trigger enter gate"), 2 * Gates * Shuttles);
}

TEST_F(ContactsTest, ABodyDrivenStraightThroughATriggerLeavesItOnceOut) {
    Make("gate", Kind::StaticTrigger, {0, 0, 0});
    Rigidbody& shuttle = *Make("shuttle", Kind::Kinematic, {-2.5f, 0, 0}).GetComponent<Rigidbody>();
    // A box as wide as the gate, a whole width a step along the faces' normal: half in from one side, then half in
    // from the other, then out by a gap that the two boxes' margins still span.
    for (float x : {-1.5f, -0.5f, 0.5f, 1.05f}) {
        // Along x the boxes are 0.5 apart at -1.5, overlap by half at -0.5 and at 0.5, and are
        // 0.05 apart at 1.05. That last small gap must already count as having left.
        shuttle.MovePosition({x, 0, 0});
        Steps(1);
    }
    Steps(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"gate trigger enter shuttle", "shuttle trigger enter gate",
                                               "gate trigger exit shuttle", "shuttle trigger exit gate"}));
}

TEST_F(ContactsTest, StepsAmongTouchingBodiesAndPairsThatComeAndGoAllocateNothing) {
    Ground();
    BoxCollider& zone = Static("zone", {0, 0.5f, 0});
    zone.SetIsTrigger(true);
    StayCounter& counter = zone.Object().AddComponent<StayCounter>();
    for (int i = 0; i < 10; ++i) {
        Rigidbody& box = Body("box", {static_cast<float>(i) * 1.5f, 0.5f, 0});
        // Keeps the resting boxes from falling asleep, so their contacts are worked on in each
        // counted step.
        box.SetSleepThreshold(0);
        box.Object().AddComponent<StayCounter>();
        if (i % 2) box.SetVelocity({0, 0, 3}); // some slide, some rest
    }
    BoxCollider& gate = Static("gate", {30, 0.5f, 0});
    gate.SetIsTrigger(true);
    StayCounter& passes = gate.Object().AddComponent<StayCounter>();
    Rigidbody& shuttle = Body("shuttle", {30, 0.5f, 0}, false);
    shuttle.SetIsKinematic(true);
    auto steps = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // In and out of the gate every other step: a pair forms and parts again and again.
            shuttle.SetPosition({i % 2 ? 33.0f : 30.0f, 0.5f, 0});
            // Called directly, so that the count covers the physics step and not the rest of a
            // frame.
            World::PhysicsStep();
        }
    };
    // The first steps may allocate while buffers grow. Only what comes after them is counted.
    steps(10);
    int stays = counter.stays, enters = passes.enters;
    testing::CountedAllocations counted;
    steps(10);
    EXPECT_EQ(counted.Count(), 0);
    EXPECT_GT(counter.stays, stays) << "the zone still hears the box in it";
    // The shuttle is in the gate on even steps and 3 units away on odd ones, which makes five
    // entries in ten steps. Four are enough here.
    EXPECT_GE(passes.enters, enters + 4) << "the shuttle passes the gate again and again";
}

TEST_F(ContactsTest, ManyPairsThatTouchForTheFirstTimeAtOnceAllocateNothing) {
    Ground();
    std::vector<StayCounter*> crates;
    constexpr int Rows = 10, Columns = 12;
    constexpr float Spacing = 1.01f; ///< Units between crates of size 1: near, and not touching.
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            Rigidbody& crate =
                Body("crate", {static_cast<float>(column) * Spacing, 0.6f, static_cast<float>(row) * Spacing});
            crate.SetSleepThreshold(0);
            crates.push_back(&crate.Object().AddComponent<StayCounter>());
        }
    Steps(1); // the first step takes the crates in; they land a few later
    // No crate may have touched the ground yet, or the first contacts would fall outside the
    // counted steps.
    for (const StayCounter* crate : crates)
        ASSERT_EQ(crate->stays, 0);
    testing::CountedAllocations counted;
    Steps(20);
    EXPECT_EQ(counted.Count(), 0) << "from the first contact of the run";
    // Without this check the count of zero would also pass if nothing had landed.
    for (const StayCounter* crate : crates)
        EXPECT_GT(crate->stays, 0) << "every crate lands and hears it";
}

} // namespace
} // namespace engine
