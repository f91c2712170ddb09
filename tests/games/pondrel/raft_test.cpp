/*
 * Checks how loose pieces join and leave the raft and how castaways board it. The tests call
 * AttachTo, MoveAboard and DetachFromBoatAndDestroyWithChildren directly, so nothing has to be
 * steered into a touch. Two lists on a piece carry the state: anchors holds its free sides, and
 * attachedPieces pairs each child with the side it took. Joining and freeing show in these lists
 * at once, but destroyed objects stay until the frame ends, so checks on what is gone come after a
 * Step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "raft_fixture.h"

namespace octolane::testing {
namespace {

using engine::Vector3;

// One unit is the spacing of pieces: a piece joined to the root's front has its centre at the
// root's plus this.
constexpr Vector3 Ahead{0, 0, 1};
constexpr Vector3 Aside{1, 0, 0};

bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; }

class Pieces : public RaftTest {};

TEST_F(Pieces, ALoosePieceSnapsFlatOntoTheFacingSideAndJoinsTheTree) {
    // Turned by 30 degrees and a little off, it still lands square on the side in front of the root.
    engine::Ref<PDL_RaftPiece> loose = Loose({0.2f, 0, 1.1f}, 30);
    // Held apart from the loose piece because it outlives it: joining destroys the floating piece,
    // while its collider becomes part of the raft.
    engine::Ref<PDL_RaftPieceCollider> piece = loose->pieceCollider;
    loose->AttachTo(Root());

    EXPECT_EQ(piece->playerBoat.Get(), boat);
    EXPECT_EQ(piece->parentPieceAttachedTo.Get(), &Root());
    EXPECT_FALSE(piece->piece) << "the floating body is gone";
    EXPECT_EQ(piece->GetTransform().Parent(), boat->physic.Get());
    EXPECT_TRUE(Near(piece->GetTransform().Position(), Root().GetTransform().Position() + Ahead));
    EXPECT_NEAR(piece->GetTransform().LocalEulerAngles().x, 0, 1e-3f);
    // A piece has four sides and a join uses one on both partners, so 4 - 1 = 3 stay free on each.
    EXPECT_EQ(Root().anchors.size(), 3u);
    EXPECT_EQ(piece->anchors.size(), 3u);
    ASSERT_EQ(Root().attachedPieces.size(), 1u);
    EXPECT_EQ(Root().attachedPieces[0].first.Get(), piece.Get());
    EXPECT_EQ(piece->GetTransform().Parent(), boat->physic.Get());
    EXPECT_EQ(ShownLabel<PDL_RaftPlusOnes>(), 1);

    Step(10);
    // The graphic hangs under the boat's graphic and the collider under its physics body, so only
    // their local positions can be compared.
    EXPECT_TRUE(Near(piece->graphic->LocalPosition(), piece->GetTransform().LocalPosition())) << "the planks follow";
    EXPECT_EQ(piece->graphic->Parent(), boat->graphic.Get());
    EXPECT_FALSE(loose);
}

TEST_F(Pieces, OnlySidesFacingWithinFortyFiveDegreesJoinAndTheNearestPairWins) {
    struct Case {
        float yaw;
        bool joins;
    };
    // Past 45 degrees a side does not qualify. Only the root's front and the loose piece's back are offered, so
    // only the turn decides.
    Root().anchors = {Root().anchors[0]};
    // The angles lie just either side of the limit, leaving 45 itself open to rounding. The
    // refused piece comes last, so it is not left floating near a later case.
    for (Case c : {Case{0, true}, Case{44.9f, true}, Case{45.1f, false}}) {
        SCOPED_TRACE(c.yaw);
        PDL_RaftPiece& loose = Loose({3, 0, 3}, c.yaw);
        // Copied before the list is overwritten; index 1 is the back, which faces the root's front
        // when the yaw is 0.
        std::vector<engine::Ref<engine::Transform>> sides = loose.pieceCollider->anchors;
        loose.pieceCollider->anchors = {sides[1]};
        engine::Ref<PDL_RaftPieceCollider> piece = loose.pieceCollider;
        loose.AttachTo(Root());
        EXPECT_EQ(piece->IsAttachedToBoat(), c.joins);
        // Breaking the piece off gives the root its only offered side back, without which the next
        // case would have nothing to join.
        if (c.joins) piece->DetachFromBoatAndDestroyWithChildren();
        Step();
    }
}

TEST_F(Pieces, OfPairsAtTheSameDistanceTheFirstFreeSideOfTheTouchedPieceWins) {
    // Diagonally between the root's front and its right: both pairs are as near.
    PDL_RaftPiece& between = Loose({0.5f, 0, 0.5f}, 0);
    // Taken before the join, which removes the used side from anchors and would leave another side
    // at index 0.
    engine::Ref<engine::Transform> front = Root().anchors[0];
    between.AttachTo(Root());
    ASSERT_EQ(Root().attachedPieces.size(), 1u);
    EXPECT_EQ(Root().attachedPieces[0].second.Get(), front.Get());
}

TEST_F(Pieces, OneTouchPullsAWholeClusterOnAndOneLabelCountsIt) {
    PDL_RaftPiece& first = Loose({0, 0, 1});
    Loose({1, 0, 1});
    Loose({-1, 0, 1});
    Loose({0, 0, 4}); // far away: stays afloat
    // Only the middle piece is touched; it joins and brings in the two beside it, each one unit
    // away.
    first.AttachTo(Root());

    std::vector<PDL_RaftPieceCollider*> pieces;
    Root().ListRaftPieces(pieces);
    // The list includes the root: 1 + 3 = 4, whereas the label counts just the 3 that joined.
    EXPECT_EQ(pieces.size(), 4u);
    EXPECT_EQ(ShownLabel<PDL_RaftPlusOnes>(), 3);
    EXPECT_EQ(ShownLabelCount<PDL_RaftPlusOnes>(), 1);
    // Both counters are shared by all pieces and must be back at 0 after a cascade, or the next
    // touch would start from a stale count.
    EXPECT_EQ(*PDL_RaftPiece::attachCount, 0);
    EXPECT_EQ(*PDL_RaftPiece::attachRecursiveLevel, 0);
}

TEST_F(Pieces, ATouchThatJoinsNothingShowsNoLabel) {
    for (Vector3 side : {Ahead, -Ahead, Aside, -Aside})
        Snap(Root(), side);
    Step(120); // the labels of those snaps are gone
    ASSERT_TRUE(Root().anchors.empty());
    // It floats just beyond the front piece, which still has free sides, but the touch is on the
    // root and only the touched piece's sides are offered.
    PDL_RaftPiece& late = Loose({0, 0, 2});
    // The root has no free side: no pair, nothing joins, and the cascade counted nothing.
    late.AttachTo(Root());
    EXPECT_FALSE(late.pieceCollider->IsAttachedToBoat());
    EXPECT_EQ(ShownLabelCount<PDL_RaftPlusOnes>(), 0);
}

TEST_F(Pieces, ATouchedPieceWithoutBoatLeavesTheLoosePieceAfloat) {
    ExpectError("Null player boat on piece");
    ExpectError("can't attach to");
    PDL_RaftPiece& drifting = Loose({5, 0, 0});
    PDL_RaftPiece& other = Loose({5, 0, 1});
    other.AttachTo(*drifting.pieceCollider);
    EXPECT_FALSE(other.pieceCollider->IsAttachedToBoat());
    // The floating body is kept, unlike after a join, so the piece can still be picked up.
    EXPECT_TRUE(other.pieceCollider->piece);
    EXPECT_TRUE(log.Contains("Piece " + other.Object().Name() + " can't attach to " + "Collider"));
    EXPECT_EQ(ShownLabelCount<PDL_RaftPlusOnes>(), 0);
}

TEST_F(Pieces, AnAnchorInUseIsNotFoundAndNothingIsRecorded) {
    ExpectError("Anchor not found !");
    PDL_RaftPieceCollider& ahead = Snap(Root(), Ahead);
    // A side in use is no longer in anchors, so it has to be read from the pair that took it.
    engine::Ref<engine::Transform> used = Root().attachedPieces[0].second;
    Root().Attach(*used, ahead, false);
    EXPECT_EQ(Root().attachedPieces.size(), 1u);
    EXPECT_TRUE(log.Contains("Anchor not found !"));
}

TEST_F(Pieces, BreakingAMiddlePieceDrownsItsSubtreeAndFreesItsSide) {
    PDL_RaftPieceCollider& middle = Snap(Root(), Ahead);
    PDL_RaftPieceCollider& tip = Snap(middle, Ahead);
    // The chain is now root, middle, tip and one beside the tip; the piece snapped next hangs on
    // the root and must survive.
    Snap(tip, Aside);
    PDL_RaftPieceCollider& side = Snap(Root(), Aside);
    ASSERT_EQ(Root().anchors.size(), 2u);

    middle.DetachFromBoatAndDestroyWithChildren();
    // Checked before the Step: the side is freed by the call itself, not when the broken piece is
    // destroyed.
    EXPECT_EQ(Root().anchors.size(), 3u) << "the front is free again";
    Step();
    std::vector<PDL_RaftPieceCollider*> pieces;
    Root().ListRaftPieces(pieces);
    EXPECT_EQ(pieces, (std::vector<PDL_RaftPieceCollider*>{&Root(), &side}));
    // Middle, tip and the piece beside it each drown with a body of their own, so 1 + 3 = 4.
    EXPECT_EQ(engine::World::FindObjectsOfType<engine::Rigidbody>().size(), 4u) << "the boat and three drowning pieces";
    EXPECT_EQ(game->State(), GameState::Playing);

    // A new piece takes the freed side.
    PDL_RaftPieceCollider& again = Snap(Root(), Ahead);
    EXPECT_EQ(again.parentPieceAttachedTo.Get(), &Root());
}

TEST_F(Pieces, TheCascadeSkipsAPieceBrokenInTheSameFrame) {
    PDL_RaftPieceCollider& ahead = Snap(Root(), Ahead);
    ahead.DetachFromBoatAndDestroyWithChildren();
    // Its collider is still there until the frame ends, off the boat and without a floating body.
    PDL_RaftPiece& loose = Loose({1, 0, 0});
    loose.AttachTo(Root());
    EXPECT_TRUE(loose.pieceCollider->IsAttachedToBoat());
    EXPECT_EQ(ShownLabel<PDL_RaftPlusOnes>(), 1);
}

TEST_F(Pieces, LosingTheRootBreaksTheWholeRaftAndLosesOnce) {
    Snap(Snap(Root(), Ahead), Aside);
    Root().DetachFromBoatAndDestroyWithChildren();
    // Losing the root ends the run within the call, whereas losing another piece leaves it
    // playing.
    EXPECT_EQ(game->State(), GameState::Lost);
    Step();
    EXPECT_FALSE(boat->rootPieceCollider);
    EXPECT_EQ(engine::World::FindObjectsOfType<PDL_RaftPieceCollider>().size(), 0u);
}

class Crew : public RaftTest {};

TEST_F(Crew, ACastawayBoardsTheNearestFreePieceUpTheChainOrElseFromTheRoot) {
    // The raft is a chain of root, ahead and tip, with side as a second branch that can only be
    // reached from the root.
    PDL_RaftPieceCollider& ahead = Snap(Root(), Ahead);
    PDL_RaftPieceCollider& tip = Snap(ahead, Ahead);
    PDL_RaftPieceCollider& side = Snap(Root(), Aside);

    // Touching the free tip: on the tip.
    Castaway({0, 0, 3}).MoveAboard(*tip.FindFreePieceToMoveAboard());
    EXPECT_TRUE(tip.HasCrewMember());
    // Touching the occupied tip: up to its parent.
    EXPECT_EQ(tip.FindFreePieceToMoveAboard(), &ahead);
    Castaway({0, 0, 3}).MoveAboard(ahead);
    // Tip, parent and root taken: the first free piece from the root.
    EXPECT_EQ(tip.FindFreePieceToMoveAboard(), &side);
    Castaway({1, 0, 1}).MoveAboard(side);
    EXPECT_EQ(tip.FindFreePieceToMoveAboard(), nullptr) << "the raft is full";

    std::vector<PDL_CrewMemberCollider*> passengers;
    Root().ListPassengers(passengers);
    // The captain is not listed as a passenger. Boarding shows a label per person, unlike a
    // cascade of pieces, which shares one.
    EXPECT_EQ(passengers.size(), 3u);
    EXPECT_EQ(ShownLabelCount<PDL_CrewMemberPlusOnes>(), 3);
}

TEST_F(Crew, APassengerHandedToAPieceTakesItsPlace) {
    PDL_RaftPieceCollider& ahead = Snap(Root(), Ahead);
    PDL_RaftPieceCollider& side = Snap(Root(), Aside);
    Castaway({0, 0, 3}).MoveAboard(ahead);
    side.AttachPassenger(*ahead.CrewMember);
    EXPECT_TRUE(side.HasCrewMember());
    // A handed-over passenger must fill the piece just as a boarding one does, or the search would
    // offer side again.
    EXPECT_NE(ahead.FindFreePieceToMoveAboard(), &side);
}

TEST_F(Crew, ACastawayJumpsOntoThePieceAndTheRaftCarriesThem) {
    PDL_RaftPieceCollider& ahead = Snap(Root(), Ahead);
    engine::Ref<PDL_FloatingCrewMember> castaway = Castaway({0, 0, 3});
    // Fetched while the castaway exists: the floating member is destroyed after the jump, but its
    // figure lives on under the piece's graphic.
    engine::Ref<engine::Transform> figure = castaway->graphic->GetTransform();
    castaway->MoveAboard(ahead);
    EXPECT_TRUE(castaway->graphic->animator->IsPlaying(PDL_FloatingCrewMember::CrouchAnimation));
    Step(40);
    EXPECT_FALSE(castaway) << "the floating member is gone";
    EXPECT_TRUE(Near(figure->Position(), ahead.graphic->Position() + Vector3{0, 0.1f, 0}));
    EXPECT_EQ(figure->Parent(), ahead.graphic.Get());
    // The passenger is split as a piece is: the collider goes under the physics transform and the
    // figure under the graphic.
    EXPECT_EQ(ahead.CrewMember->GetTransform().Parent(), &ahead.GetTransform());
}

TEST_F(Crew, ACastawayTouchingAnOccupiedLoosePieceStaysAfloat) {
    PDL_RaftPiece& loose = Loose({4, 0, 4});
    Castaway({4, 0, 4}).MoveAboard(*loose.pieceCollider);
    // A piece off the boat has no parent or root to search further, so once it is occupied there
    // is no place to offer.
    EXPECT_EQ(loose.pieceCollider->FindFreePieceToMoveAboard(), nullptr);

    // A loose piece with its passenger brings them aboard when it joins.
    PDL_RaftPiece& carrier = Loose({0, 0, 1});
    PDL_FloatingCrewMember& rider = Castaway({0, 0, 1});
    rider.MoveAboard(*carrier.pieceCollider);
    // Kept because the floating carrier goes when it joins, and the passenger is then reached
    // through the collider.
    engine::Ref<PDL_RaftPieceCollider> joined = carrier.pieceCollider;
    carrier.AttachTo(Root());
    std::vector<PDL_CrewMemberCollider*> passengers;
    Root().ListPassengers(passengers);
    ASSERT_EQ(passengers.size(), 1u);
    EXPECT_EQ(passengers[0], joined->CrewMember.Get());
}

} // namespace
} // namespace octolane::testing
