/*
 * Takes a swimmer aboard when it touches the raft: the touched piece looks for a free place, the
 * crew collider and the visible figure move over to the piece found, and the floating object is
 * destroyed. The collider sits in its place at once, while the figure hops after it in a routine.
 */
#include "games/pondrel/raft/crew_member.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/maths/math_util.h"
#include "games/pondrel/raft/player_boat.h"
#include "games/pondrel/raft/raft_piece_collider.h"
#include "games/pondrel/run/game.h"
#include "tween/motion/jump_coroutine.h"

namespace octolane {
namespace {

constexpr float JumpSpeed = 10; ///< Units a second.
constexpr float ShortestJumpSeconds = 0.125f;
constexpr float LongestJumpSeconds = 0.5f;
constexpr float FarJump = 2; ///< Units at which the jump is highest.
constexpr float LowJumpHeight = 0.25f;
constexpr float HighJumpHeight = 0.75f;
constexpr engine::Vector3 StandingOffset{0, 0.1f, 0};

} // namespace

void PDL_FloatingCrewMember::OnTriggerEnter(engine::Collider& other) {
    if (Object().IsDestroying()) return; // already aboard, from another collider of the same step
    auto* touched = other.Object().GetComponent<PDL_RaftPieceCollider>();
    if (!touched || touched->Object().IsDestroying()) return;
    if (PDL_RaftPieceCollider* free = touched->FindFreePieceToMoveAboard()) MoveAboard(*free);
}

void PDL_FloatingCrewMember::MoveAboard(PDL_RaftPieceCollider& piece) {
    // Taken before the jump has even begun, so that the next swimmer's search passes over this
    // piece.
    piece.CrewMember = collider;
    engine::Transform& place = collider->GetTransform();
    place.SetParent(&piece.GetTransform(), false);
    place.SetLocalPosition(engine::Vector3::Zero());

    engine::Transform& figure = graphic->GetTransform();
    figure.SetParent(piece.graphic.Get(), true);
    float distance = engine::Vector3::Distance(figure.Position(), piece.GetTransform().Position());
    // At 3 units the jump takes 0.3 s. Below 1.25 units it still lasts 0.125 s, and beyond 5 units
    // it is held to 0.5 s.
    float duration = std::clamp(distance / JumpSpeed, ShortestJumpSeconds, LongestJumpSeconds);
    // A figure 1 unit away jumps 0.5 high, midway between the low and the high jump.
    float height = MathUtil::Interpolate(distance, 0, FarJump, LowJumpHeight, HighJumpHeight, EaseType::Linear);
    // Started on the figure, not on this component, whose object is destroyed below while the jump
    // still runs.
    graphic->StartRoutine(TransformCoroutineExtensions::JumpPositionToCoroutine(
        figure, duration, {}, figure.Position(), piece.graphic, StandingOffset, height, EaseType::QuadInOut));
    if (graphic->animator) graphic->animator->Play(CrouchAnimation);

    if (PDL_CrewMemberPlusOnes* labels = PDL_CrewMemberPlusOnes::Instance())
        labels->GetPool().SpawnAtPosition(figure.Position(), 1);
    engine::Destroy(Object());
}

REFLECT(PDL_CharacterGraphic, engine::Component) { FIELDS(animator); }
REFLECT(PDL_CrewMemberCollider, engine::Component) { FIELDS(graphic); }
REFLECT(PDL_FloatingCrewMember, engine::Component) { FIELDS(collider, graphic); }

} // namespace octolane
