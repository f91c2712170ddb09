/*
 * Plays the raft's reward as one coroutine: fade in, walk the crew off, then swap the raft pieces
 * for thrown copies. Crew and pieces are listed once, before anything moves, and both lists are
 * worked through from the end, so the root piece goes last. Counters rise step by step between the
 * short waits. With 2 passengers, the captain and 4 pieces, the run earns 3 * 5 + 4 * 3 = 27 gems.
 */
#include "games/pondrel/run/reward_sequence.h"

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/tweening/transform_shortcuts.h"
#include "foundation/random/random_sources.h"
#include "foundation/vectors/vector3_util.h"
#include "games/pondrel/level/finish_island.h"
#include "games/pondrel/raft/crew_member.h"
#include "games/pondrel/raft/player_boat.h"
#include "games/pondrel/raft/raft_piece_collider.h"
#include "games/pondrel/run/game_run.h"

namespace octolane {
namespace {

using engine::Vector3;

constexpr double FadeWaitSeconds = 0.5;
constexpr float WalkSeconds = 0.5f;
constexpr double BetweenCrewSeconds = 0.06;
constexpr double AfterCaptainSeconds = 0.25;
constexpr double BetweenPiecesSeconds = 0.06;
constexpr double EndSeconds = 0.5;
constexpr float ThrowBaseHeight = 0.5f;
constexpr float ThrowHeightPerPiece = 0.25f;
constexpr float ThrowDownSpeed = 3;
constexpr float ThrowScatter = 1;
constexpr float ThrowSpinMin = 2;
constexpr float ThrowSpinMax = 5;

void WalkAshore(engine::Transform& figure, const engine::Transform& spot) {
    // The figure leaves its parent first, so that its walk to a world position no longer depends
    // on the raft.
    figure.SetParent(nullptr, true);
    engine::TransformTween::PositionTo(figure, WalkSeconds, spot.Position());
}

// Each counter is optional by itself: a missing crew or raft counter does not keep the gems from
// being added.
void Count(engine::Ref<PDL_GameRun>& run, int gems, bool isCrewMember) {
    if (!run) return;
    if (isCrewMember && run->crewMemberCounter) run->crewMemberCounter->IncreaseValue(1);
    if (!isCrewMember && run->raftCounter) run->raftCounter->IncreaseValue(1);
    if (run->gemCounter) run->gemCounter->IncreaseValue(gems);
}

} // namespace

engine::Routine PDL_GameRunRewardSequence::Play() {
    FadeableExtensions::FadeIn(*this);
    co_await engine::Seconds(FadeWaitSeconds);

    engine::Ref<PDL_PlayerBoat> boat = PDL_PlayerBoat::Instance();
    engine::Ref<PDL_FinishIsland> island = PDL_FinishIsland::Instance();
    engine::Ref<PDL_GameRun> run = PDL_GameRun::Instance();
    // Without boat, root piece or island the sequence ends here with nothing counted. A missing
    // run does not stop it, since Count then does nothing.
    if (!boat || !boat->rootPieceCollider || !island) co_return;
    engine::Ref<PDL_RaftPieceCollider> root = boat->rootPieceCollider;

    std::vector<PDL_CrewMemberCollider*> found;
    root->ListPassengers(found);
    // Held as references rather than raw pointers because the coroutine is suspended many times
    // below; each entry is tested again when its turn comes.
    std::vector<engine::Ref<PDL_CrewMemberCollider>> passengers(found.begin(), found.end());
    std::vector<PDL_RaftPieceCollider*> listed;
    root->ListRaftPieces(listed);
    std::vector<engine::Ref<PDL_RaftPieceCollider>> pieces(listed.begin(), listed.end());
    // The root's own crew member is not in the passenger list, so the captain is fetched here and
    // sent ashore separately.
    engine::Ref<PDL_CrewMemberCollider> captain = root->CrewMember;

    const engine::Transform& crewSpots = *island->crewSpots;
    for (int i = static_cast<int>(passengers.size()) - 1; i >= 0; --i) {
        engine::Ref<PDL_CrewMemberCollider>& passenger = passengers[static_cast<size_t>(i)];
        // Spots are reused when the crew outnumbers them: with 3 spots, passenger 4 shares spot 1
        // with passenger 1. The count below stands outside this check, so the gems do not depend
        // on spots or figures.
        if (passenger && passenger->graphic && crewSpots.ChildCount() > 0)
            WalkAshore(*passenger->graphic, crewSpots.GetChild(i % crewSpots.ChildCount()));
        Count(run, GemsPerCrewMember, true);
        // Much shorter than the walk, which is not awaited, so several figures are under way at
        // once.
        co_await engine::Seconds(BetweenCrewSeconds);
    }
    if (captain && captain->graphic && island->captainSpot) WalkAshore(*captain->graphic, *island->captainSpot);
    Count(run, GemsPerCrewMember, true);
    co_await engine::Seconds(AfterCaptainSeconds);

    for (auto& piece : pieces)
        if (piece)
            if (auto* collider = piece->Object().GetComponent<engine::Collider>()) collider->SetEnabled(false);
    // Switched on only after the loop above has disabled the pieces' colliders, so that the two do
    // not meet.
    if (island->collider) island->collider->Object().SetActive(true);
    const engine::Transform& landing = *island->raftsSpots;

    for (int j = static_cast<int>(pieces.size()) - 1; j >= 0; --j) {
        engine::Ref<PDL_RaftPieceCollider>& piece = pieces[static_cast<size_t>(j)];
        if (piece && piece->graphic) piece->graphic->Object().SetActive(false);
        if (collectedRaftPiecePrefab && landing.ChildCount() > 0) {
            const engine::Transform& spot = landing.GetChild(RandomInt::Range(0, landing.ChildCount() - 1));
            // The height falls with j: of 4 pieces the first thrown starts at 0.5 + 0.25 * 3 =
            // 1.25 units above its spot, the root at 0.5.
            Vector3 at = spot.Position() + Vector3::Up() * (ThrowBaseHeight + ThrowHeightPerPiece * j);
            engine::SceneObject& thrown = collectedRaftPiecePrefab->Instantiate(at, engine::Quaternion::Identity());
            if (auto* body = thrown.GetComponentInChildren<engine::Rigidbody>()) {
                // The scatter comes from the half sphere around down, so it adds sideways drift
                // without slowing the fall.
                body->SetVelocity(Vector3::Down() * ThrowDownSpeed +
                                  Vector3Util::GetPointOnHalfSphere(ThrowScatter, Vector3::Down()));
                float spin = RandomFloat::Range(ThrowSpinMin, ThrowSpinMax);
                body->SetAngularVelocity(Vector3Util::GetPointOnSphere(spin));
            }
        }
        Count(run, GemsPerRaftPiece, false);
        co_await engine::Seconds(BetweenPiecesSeconds);
    }
    co_await engine::Seconds(EndSeconds);
}

REFLECT(PDL_GameRunRewardSequence, AnimatedSequence) { FIELDS(crewCounter, raftCounter, collectedRaftPiecePrefab); }

} // namespace octolane
