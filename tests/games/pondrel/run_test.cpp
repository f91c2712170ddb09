/*
 * Checks a run from the first pickup to the reward: hits, landing, gems, cannon fire, camera focus
 * and the sail. Rules about single hits are tested by handing the boat's collision handler a
 * made-up contact, while whole courses hold the pointer down and step the physics. Win and loss
 * are noted through the state machine's event into a shared list, so an extra or misplaced ending
 * shows as well as a missing one. Times are counted in steps at 60 a second, so half a second is
 * 30 steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/cameras/target_group.h"
#include "engine/core/run.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/canvas_group.h"
#include "engine/ui/layout/rect_transform.h"
#include "games/pondrel/level/finish_island.h"
#include "games/pondrel/level/shoot.h"
#include "games/pondrel/level/shooters.h"
#include "games/pondrel/raft/player_focus_handler.h"
#include "games/pondrel/raft/raft_sail.h"
#include "games/pondrel/run/game_run.h"
#include "games/pondrel/run/reward_sequence.h"
#include "physics/queries/collision_extensions.h"
#include "raft_fixture.h"
#include "tracks/cameras/camera_target_group.h"

namespace octolane::testing {
namespace {

using engine::Vector3;

constexpr Vector3 Ahead{0, 0, 1};
constexpr Vector3 Aside{1, 0, 0};

// Lives outside the fixture because the listener is a plain function with no fixture to write to.
engine::RunLocal<std::vector<GameState>> endings;

void NoteEnding(GameState state) {
    if (state == GameState::Won || state == GameState::Lost) endings->push_back(state);
}

class RaftRun : public RaftTest {
protected:
    // The base must go first: it builds the boat and state machine and takes the game to Playing,
    // so that only what a test causes is noted.
    void SetUp() override {
        RaftTest::SetUp();
        GameStateMachine::OnStateChanged().Add(&NoteEnding);
    }

    PDL_PlayerBoatCollisionHandler& Handler() {
        return *boat->physic->Object().GetComponent<PDL_PlayerBoatCollisionHandler>();
    }

    /// A collision of the boat's collider with another, as the engine reports it.
    static engine::Collision Hit(engine::Collider& own, engine::Collider& other) {
        // The boat's side of the contact matters as much as the other: it tells the handler which
        // piece was struck.
        engine::Collision collision;
        collision.collider = other;
        collision.thisCollider = own;
        collision.contacts.push_back({.thisCollider = own, .otherCollider = other});
        return collision;
    }

    engine::Collider& Rock(Vector3 at) {
        // A rock carries no PDL_UnharmfulCollider, and that absence alone makes it break pieces.
        engine::SceneObject& rock = engine::SceneObject::Create("Rock");
        rock.GetTransform().SetPosition(at);
        auto& box = rock.AddComponent<engine::BoxCollider>();
        box.SetSize({3, 2, 1});
        return box;
    }

    PDL_FinishIsland& Island(Vector3 at) {
        return *Template("island/island")
                    ->Instantiate(at, engine::Quaternion::Identity())
                    .GetComponent<PDL_FinishIsland>();
    }
};

TEST_F(RaftRun, OnlyAHarmfulHitOnAPieceOfTheRaftBreaksIt) {
    PDL_RaftPieceCollider& ahead = Snap(Root(), Ahead);
    engine::Collider& rock = Rock({0, 0, 10});
    // The fixture's water is marked with PDL_UnharmfulCollider, so the raft can rest on it without
    // breaking.
    engine::Collider& water =
        *engine::World::FindObjectOfType<PDL_UnharmfulCollider>()->Object().GetComponent<engine::Collider>();
    // Part of the boat's body but no raft piece, so even a harmful hit on it has nothing to break.
    engine::SceneObject& bumper = engine::SceneObject::Create("Bumper", boat->physic.Get());
    engine::Collider& bare = bumper.AddComponent<engine::SphereCollider>();

    Handler().OnCollisionEnter(Hit(*ahead.Object().GetComponent<engine::Collider>(), water));
    Handler().OnCollisionEnter(Hit(bare, rock));
    EXPECT_TRUE(ahead.IsAttachedToBoat()) << "the water and a collider that is no piece break nothing";

    Handler().OnCollisionEnter(Hit(*ahead.Object().GetComponent<engine::Collider>(), rock));
    EXPECT_FALSE(ahead.IsAttachedToBoat());
    // The front side is free again as soon as the hit is handled, with no step between.
    EXPECT_EQ(Root().anchors.size(), 4u);
    EXPECT_EQ(game->State(), GameState::Playing);
}

TEST_F(RaftRun, TheRaftGathersWhatItTouchesAndBreaksOnARock) {
    Loose({0, 0, 2.5f});
    Castaway({0, 0, 6});
    Rock({0, 0.5f, 12});
    // The pointer is held and never dragged, so the raft sails straight along +z, where the piece,
    // the castaway and the rock lie in line.
    PointerDown({500, 300});

    ASSERT_TRUE(StepUntil([&] { return Root().attachedPieces.size() == 1; }, 120)) << "the loose piece joins";
    ASSERT_TRUE(StepUntil([&] { return Root().attachedPieces[0].first->HasCrewMember(); }, 120))
        << "the castaway jumps onto the front piece";
    // The joined piece rides one unit ahead of the root, so it meets the rock first and shields
    // the captain until it breaks.
    ASSERT_TRUE(StepUntil([&] { return Root().attachedPieces.empty(); }, 240)) << "the rock breaks the front";
    EXPECT_EQ(game->State(), GameState::Playing) << "the captain's piece is still there";
    ASSERT_TRUE(StepUntil([&] { return game->State() == GameState::Lost; }, 240)) << "then the root hits it";
    PointerUp({500, 300});
    EXPECT_EQ(*endings, (std::vector<GameState>{GameState::Lost}));
}

TEST_F(RaftRun, TheIslandLandsTheBoatOnceAndWinsHalfASecondLater) {
    PDL_FinishIsland& island = Island({0, 0, 3});
    PointerDown({500, 300});
    ASSERT_TRUE(StepUntil([&] { return Handler().hasReachedIsland; }, 120));
    PointerUp({500, 300});
    engine::Collider& landing =
        *island.Object().GetComponentInChildren<PDL_FinishIslandTrigger>()->Object().GetComponent<engine::Collider>();
    // A second landing would start a second countdown; the single Won in the list below shows that
    // it does not.
    Handler().OnTriggerEnter(landing); // touching it again starts nothing

    // Landing takes the controls away and raises the friction at once, but the state stays Playing
    // until the delay has passed.
    EXPECT_FALSE(boat->accelerationController->IsActive());
    EXPECT_FALSE(boat->inputController->IsActive());
    EXPECT_EQ(boat->accelerationController->vehicleController->friction, 4);
    EXPECT_EQ(game->State(), GameState::Playing);
    // Half a second is 30 steps; the two extra leave room for the frame on which the delay ends.
    Step(32);
    EXPECT_EQ(*endings, (std::vector<GameState>{GameState::Won}));
    EXPECT_TRUE(boat->accelerationController->vehicleController->rigidbody->IsKinematic());
}

TEST_F(RaftRun, ARaftBrokenWhileLandingLosesAndDoesNotWin) {
    PDL_FinishIsland& island = Island({0, 0, 20});
    engine::Collider& landing =
        *island.Object().GetComponentInChildren<PDL_FinishIslandTrigger>()->Object().GetComponent<engine::Collider>();
    // The landing is triggered by hand with the island 20 units off, so the raft does not run into
    // it during the test.
    Handler().OnTriggerEnter(landing);
    // 10 steps fall inside the half second before the win. The 40 after the break reach step 50,
    // well past the moment a win would have come.
    Step(10);
    Root().DetachFromBoatAndDestroyWithChildren();
    Step(40);
    EXPECT_EQ(*endings, (std::vector<GameState>{GameState::Lost}));
}

TEST_F(RaftRun, TheRewardCountsFiveGemsACrewMemberAndThreeAPiece) {
    PDL_FinishIsland& island = Island({0, 0, 6});
    engine::SceneObject& counters = engine::SceneObject::Create("Run");
    PDL_GameRun& run = counters.AddComponent<PDL_GameRun>();
    // The run needs its three counters wired by hand here, as no level supplies them.
    run.crewMemberCounter = counters.AddComponent<PDL_GameRunCrewMemberCounter>();
    run.raftCounter = counters.AddComponent<PDL_GameRunRaftCounter>();
    run.gemCounter = counters.AddComponent<PDL_GameRunGemCounter>();
    engine::SceneObject& panel = engine::SceneObject::Create("Reward");
    panel.AddComponent<engine::RectTransform>();
    panel.AddComponent<engine::CanvasGroup>();
    auto& reward = panel.AddComponent<PDL_GameRunRewardSequence>();
    reward.collectedRaftPiecePrefab = Template("raft/collected-piece");

    // Five pieces, three passengers and the captain.
    PDL_RaftPieceCollider& ahead = Snap(Root(), Ahead);
    PDL_RaftPieceCollider& tip = Snap(ahead, Ahead);
    PDL_RaftPieceCollider& left = Snap(Root(), -Aside);
    // This piece stays empty, so the counts of crew and pieces differ: 3 + 1 = 4 people on 5
    // pieces.
    Snap(Root(), Aside);
    for (PDL_RaftPieceCollider* piece : {&ahead, &tip, &left})
        Castaway(piece->GetTransform().Position()).MoveAboard(*piece);
    // The passengers get half a second to settle on their pieces before the reward starts moving
    // them.
    Step(30);

    reward.StartRoutine(reward.Play());
    // Stops at the first piece counted. The whole crew is counted by then, so the gems stand at 4
    // * 5 + 3 = 23.
    ASSERT_TRUE(StepUntil([&] { return run.raftCounter->Value() > 0; }, 240));
    EXPECT_EQ(run.crewMemberCounter->Value(), 4);
    EXPECT_EQ(run.gemCounter->Value(), 4 * 5 + 3);
    Step(120);
    EXPECT_EQ(run.raftCounter->Value(), 5);
    // The other four pieces add 3 each: 23 + 12 = 35.
    EXPECT_EQ(run.gemCounter->Value(), 4 * 5 + 5 * 3);
    EXPECT_TRUE(island.collider->Object().ActiveSelf());
    EXPECT_FALSE(Root().graphic->Object().ActiveInHierarchy()) << "the raft is thrown ashore, its root last";
    EXPECT_FALSE(tip.graphic->Object().ActiveInHierarchy());
    // The raft's own graphics are hidden, and each piece is replaced by a thrown one with its own
    // body.
    EXPECT_EQ(engine::World::FindObjectsOfType<engine::Rigidbody>().size(), 1u + 5u) << "the boat and five thrown";
    // Throwing the pieces must not take the people with them: the captain and three passengers are
    // all still there.
    EXPECT_EQ(engine::World::FindObjectsOfType<PDL_CrewMemberCollider>().size(), 4u);
    // Counts the pairs of a place and a figure less than 0.01 apart; three matches for four
    // people, as only passengers go to places.
    int ashore = 0;
    for (const auto& spot : island.crewSpots->Object().Children())
        for (PDL_CrewMemberCollider* member : engine::World::FindObjectsOfType<PDL_CrewMemberCollider>())
            ashore += Vector3::Distance(member->graphic->Position(), spot->GetTransform().Position()) < 0.01f;
    EXPECT_EQ(ashore, 3) << "each passenger stands at a place of their own";
}

TEST_F(RaftRun, AZoneShooterAimsAlongItsZoneAndEachShotSplashes) {
    engine::SceneObject& fort = engine::SceneObject::Create("Fort");
    fort.GetTransform().SetPosition({-8, 3, 0});
    // Kept inactive while its fields are set, because the shooter begins firing once it is
    // switched on.
    fort.SetActive(false);
    auto& shooter = fort.AddComponent<PDL_ZoneShooter>();
    shooter.shootPrefab = Template("hazards/cannonball");
    // The start stays at the origin, where new objects are created.
    shooter.shootZoneStart = engine::SceneObject::Create("Start").GetTransform();
    shooter.shootZoneEnd = engine::SceneObject::Create("End").GetTransform();
    shooter.shootZoneEnd->SetPosition({10, 2, 10});
    // Fires are spread evenly with both ends included: the three fall at 0, 1/2 and 1 of the way,
    // so the middle one aims at x = 5 and z = 5.
    shooter.fireCountPerCycle = 3;
    shooter.delayBetweenFires = 0.5f;
    fort.SetActive(true);

    std::vector<Vector3> aims;
    for (int fire = 0; fire < 3; ++fire) {
        // The first shot comes on the first step and the next ones 0.5 s, or 30 steps, apart.
        Step(fire == 0 ? 1 : 30);
        std::vector<PDL_Shoot*> shots = engine::World::FindObjectsOfType<PDL_Shoot>();
        // The balls fly longer than the two delays, so none has landed yet and the count grows by
        // one a fire.
        ASSERT_EQ(shots.size(), static_cast<size_t>(fire + 1));
        aims.push_back(shots.back()->targetAim->Position());
    }
    // The zone's end is 2 units up, yet the aims stay at 0.01: the zone gives x and z only, and
    // the marker lies just over the water.
    std::vector<Vector3> expected{{0, 0.01f, 0}, {5, 0.01f, 5}, {10, 0.01f, 10}};
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(Vector3::Distance(aims[static_cast<size_t>(i)], expected[static_cast<size_t>(i)]), 1e-4f) << i;

    // The first ball lands after its flight, the marker shrinks, and a splash is left where it fell.
    ASSERT_TRUE(StepUntil([&] { return engine::World::FindObjectsOfType<PDL_Shoot>().size() < 3; }, 180));
    // Found by name, since the ball that made it no longer exists.
    engine::SceneObject* splash = nullptr;
    for (engine::Transform* t : engine::World::FindObjectsOfType<engine::Transform>())
        if (t->Object().Name() == "Splash") splash = &t->Object();
    ASSERT_NE(splash, nullptr);
    // The tolerance is finer than the marker's 0.01, so the splash has to lie at height 0 and not
    // where the marker was.
    EXPECT_LT(Vector3::Distance(splash->GetTransform().Position(), Vector3::Zero()), 1e-3f);
}

TEST_F(RaftRun, AZoneShooterWithSeveralShotsAndNoScatterSaysSoAndShootsAnyway) {
    ExpectError("Shot count per fire is greater than one, but shoot zone radius is zero");
    engine::SceneObject& fort = engine::SceneObject::Create("Fort");
    fort.SetActive(false);
    auto& shooter = fort.AddComponent<PDL_ZoneShooter>();
    shooter.shootPrefab = Template("hazards/cannonball");
    shooter.shootZoneStart = engine::SceneObject::Create("Start").GetTransform();
    // Two shots with the radius left at zero have no scatter to part them, which is what the error
    // reports.
    shooter.shotCountPerFire = 2;
    fort.SetActive(true);
    Step();
    EXPECT_TRUE(log.Contains("Shot count per fire is greater than one, but shoot zone radius is zero"));
    // Both shots of a fire leave on the same step, and the error does not stop them.
    EXPECT_EQ(engine::World::FindObjectsOfType<PDL_Shoot>().size(), 2u);
    EXPECT_TRUE(shooter.isShooting);
}

class Focus : public RaftTest {
protected:
    void SetUp() override {
        RaftTest::SetUp();
        engine::SceneObject& groupObject = engine::SceneObject::Create("Targets");
        targets = &groupObject.AddComponent<engine::TargetGroup>();
        groupObject.AddComponent<CameraTargetGroup>().targetGroup = *targets;
        engine::SceneObject& handlerObject = engine::SceneObject::Create("Focus");
        // Inactive until it has the transform to measure from, which it needs once it starts.
        handlerObject.SetActive(false);
        handler = &handlerObject.AddComponent<PDL_PlayerFocusHandler>();
        // Stands in for the boat at the origin and faces +z, so a point straight ahead is as far
        // away as its z.
        handler->boatPhysic = engine::SceneObject::Create("Bow").GetTransform();
        handlerObject.SetActive(true);
    }

    engine::Transform& Point(Vector3 at) {
        engine::Transform& point = engine::SceneObject::Create("Point").GetTransform();
        point.SetPosition(at);
        // Being watched does not put a point in the group; it enters on a step that finds it
        // within the cone and the distance.
        handler->AddCameraFocusTo(&point);
        return point;
    }

    // Looks the point up afresh, as a member's index changes when one before it leaves; -1 means
    // it is not in the group.
    float WeightOf(const engine::Transform& point) const {
        int at = targets->FindMember(point);
        return at < 0 ? -1 : targets->Members()[static_cast<size_t>(at)].weight;
    }

    engine::TargetGroup* targets = nullptr;
    PDL_PlayerFocusHandler* handler = nullptr;
};

TEST_F(Focus, PointsAheadAndNearDrawTheCameraTheMoreTheNearerTheyAre) {
    engine::Transform& near = Point({0, 0, 2});
    engine::Transform& edge = Point({0, 0, 10}); // exactly at the furthest distance: out
    engine::Transform& behind = Point({0, 0, -3});
    // It is only about 6.4 units away, so the angle alone keeps it out.
    engine::Transform& wide = Point({5, 0, 4}); // 51 degrees off the bow: out of the 90 degree cone
    Step();
    // The weight falls evenly to nothing at 10 units: 0.5 * (1 - 2 / 10) = 0.4, and at 4 units
    // 0.3.
    EXPECT_FLOAT_EQ(WeightOf(near), 0.4f);
    EXPECT_EQ(WeightOf(edge), -1);
    EXPECT_EQ(WeightOf(behind), -1);
    EXPECT_EQ(WeightOf(wide), -1);

    near.SetPosition({0, 0, 10});
    Step();
    EXPECT_EQ(WeightOf(near), -1) << "it left the group at the cone's end";
    // The stored index must be cleared on leaving, or a later update would write to whichever
    // member holds that place by then.
    EXPECT_EQ(handler->focusedTransforms[0].targetIndexInGroup, -1);
}

TEST_F(Focus, AMemberKeepsItsOwnWeightAfterAnotherHasLeftTheGroup) {
    engine::Transform& first = Point({0, 0, 5});
    engine::Transform& second = Point({0, 0, 8});
    Step();
    ASSERT_EQ(handler->focusedTransforms[1].targetIndexInGroup, 1);
    // Behind the bow, the first point leaves the group and the second moves from index 1 to 0.
    first.SetPosition({0, 0, -5});
    Step();
    // Moved so that its weight must be written anew, which only comes out right if its index has
    // followed the shift.
    second.SetPosition({0, 0, 4});
    Step();
    ASSERT_EQ(targets->Members().size(), 1u);
    EXPECT_FLOAT_EQ(WeightOf(second), 0.3f);

    handler->RemoveCameraFocusFrom(&second);
    EXPECT_TRUE(targets->Members().empty()) << "a point no longer watched leaves the group";
    // The first point is still watched although it is out of the group, so it can come back when
    // it is ahead again.
    EXPECT_EQ(handler->focusedTransforms.size(), 1u);
}

TEST_F(RaftRun, TheSailSwellsWithTheBoatsSpeed) {
    // A bare sail, used just for its default mapping from speed to depth.
    PDL_RaftSail sail;
    struct Case {
        float speed, depth;
    };
    // Depth runs from 1 at rest to 3.5 at speed 10, so speed 5 gives 1 + 2.5 / 2 = 2.25. Beyond
    // either end it is held, so drifting backwards does not turn the sail inside out.
    for (Case c : {Case{-2, 1}, Case{0, 1}, Case{5, 2.25f}, Case{10, 3.5f}, Case{14, 3.5f}})
        EXPECT_NEAR(sail.speedToSailScale.Convert(c.speed), c.depth, 1e-4f) << c.speed;

    PDL_RaftSail& shown = *engine::World::FindObjectOfType<PDL_RaftSail>();
    PointerDown({500, 300});
    Step(60);
    float speed = shown.vehicleController->ForwardSpeed();
    EXPECT_GT(speed, 4);
    // At 0.25 of depth per unit of speed, the tolerance of 0.2 allows the sail to be 0.8 of speed
    // away from the present value.
    EXPECT_NEAR(shown.GetTransform().LocalScale().z, sail.speedToSailScale.Convert(speed), 0.2f);
    // Only the depth swells; the width keeps its scale.
    EXPECT_EQ(shown.GetTransform().LocalScale().x, 1);
}

} // namespace
} // namespace octolane::testing
