/*
 * Joins loose pieces to the raft and lets the joining spread. A collision with an attached piece
 * leads to AttachTo, which picks the two sides to join; SnapOnto then moves the piece's collider
 * and graphic under the boat, and PullTouchingPieces calls AttachTo again for the loose pieces
 * around. Two shared counters span this recursion, one for its depth and one for the pieces
 * joined, so that a whole cascade shows a single label.
 */
#include "games/pondrel/raft/raft_piece.h"

#include <array>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/inline_vector.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tweening/transform_shortcuts.h"
#include "games/pondrel/raft/crew_member.h"
#include "games/pondrel/raft/player_boat.h"
#include "games/pondrel/raft/raft_piece_collider.h"
#include "games/pondrel/run/game.h"
#include "tracks/following/smooth_follow_rigidbody.h"
#include "tween/extensions/rotation_tweens.h"

namespace octolane {
namespace {

using engine::Transform;
using engine::Vector3;

constexpr float SnapSeconds = 0.1f;
/// Colliders around a snapped piece that are looked at without allocating; more are looked up the long way.
constexpr size_t TouchingAhead = 64;
/// Loose pieces around a snapped piece that are pulled on without allocating.
constexpr size_t LooseAhead = 8;

/// A loose piece that can still join the raft: not on a boat, still floating, and not broken in this frame.
PDL_RaftPiece* LoosePieceOf(const engine::Collider& collider) {
    auto* candidate = collider.Object().GetComponent<PDL_RaftPieceCollider>();
    if (!candidate || candidate->IsAttachedToBoat() || candidate->Object().IsDestroying()) return nullptr;
    // SnapOnto clears this reference, so a collider that has already joined the raft yields no
    // loose piece.
    PDL_RaftPiece* piece = candidate->piece.Get();
    if (!piece || piece->Object().IsDestroying()) return nullptr;
    return piece;
}

} // namespace

// The cascade's counters are made as the level loads, so that the first snap in play allocates nothing.
void PDL_RaftPiece::OnWake() {
    attachCount.Get();
    attachRecursiveLevel.Get();
}

// Compares each free side of the target with each free side of this piece and joins the closest
// pair that faces well enough. With no such pair nothing moves, and the counters stay as they are.
void PDL_RaftPiece::AttachTo(PDL_RaftPieceCollider& target) {
    PDL_RaftPieceCollider& own = *pieceCollider;
    Transform* targetAnchor = nullptr;
    Transform* ownAnchor = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const auto& a : target.anchors)
        for (const auto& b : own.anchors) {
            // Sides that meet point in opposite directions, hence the minus. Headings of 0 and 170
            // degrees are 10 degrees short of facing and pass; 0 and 90 are refused.
            if (!a || !b || Vector3::Angle(a->Forward(), -b->Forward()) >= MaxAnchorAngle) continue;
            float distance = Vector3::Distance(a->Position(), b->Position());
            if (distance >= nearest) continue;
            nearest = distance;
            targetAnchor = a.Get();
            ownAnchor = b.Get();
        }

    // Needed after SnapOnto, which destroys this component's object while the collider lives on
    // under the boat.
    engine::Ref<PDL_RaftPieceCollider> snapped(own);
    if (targetAnchor) {
        if (!target.playerBoat) {
            engine::Log::Error("Null player boat on piece " + target.Object().Name(), this);
            engine::Log::Error("Piece " + Object().Name() + " can't attach to " + target.Object().Name(), this);
            return;
        }
        SnapOnto(target, *targetAnchor, *ownAnchor);
        // Raised around the pull, so that the nested calls see a depth above zero and leave the
        // label to the outermost one. If two neighbours join during the pull, the count is 2 when
        // it returns, and this piece makes it 3.
        ++*attachRecursiveLevel;
        PullTouchingPieces(*snapped);
        --*attachRecursiveLevel;
        ++*attachCount;
    }

    if (*attachRecursiveLevel != 0) return;
    // A touch that joined nothing has nothing to count.
    if (*attachCount > 0 && snapped->graphic)
        if (PDL_RaftPlusOnes* labels = PDL_RaftPlusOnes::Instance())
            if (PlusOne* label = labels->GetPool().SpawnAtPosition(snapped->graphic->Position(), *attachCount))
                label->SetValue(*attachCount);
    *attachCount = 0;
}

// Records the joint on both colliders, then turns and shifts this piece's collider until the two
// sides meet. The collider jumps there at once, and the graphic glides to the same local pose in a
// tenth of a second.
void PDL_RaftPiece::SnapOnto(PDL_RaftPieceCollider& target, Transform& targetAnchor, Transform& ownAnchor) {
    PDL_RaftPieceCollider& own = *pieceCollider;
    PDL_PlayerBoat& boat = *target.playerBoat;
    // Both sides leave the free lists before any neighbour is pulled on, so no other piece can
    // join at them. The flag makes the target this piece's parent.
    own.Attach(ownAnchor, target, true);
    target.Attach(targetAnchor, own, false);

    Transform& snapped = own.GetTransform();
    engine::Quaternion rot = engine::Quaternion::FromToRotation(-ownAnchor.Forward(), targetAnchor.Forward());
    // From here the collider belongs to the boat instead of a loose piece, so the floating piece's
    // collision handler ignores its further touches.
    own.piece = {};
    own.playerBoat = boat;
    snapped.SetParent(boat.physic.Get(), true);
    snapped.SetRotation(snapped.Rotation() * rot);
    // Measured after turning, so that the two sides meet wherever the turn moved the own anchor.
    snapped.SetPosition(snapped.Position() + (targetAnchor.Position() - ownAnchor.Position()));
    // Keeps the heading alone: a piece that was tilted on the water lies level with the boat.
    snapped.SetLocalEulerAngles({0, snapped.LocalEulerAngles().y, 0});

    if (graphic) {
        Transform& shown = *graphic;
        shown.SetParent(boat.graphic.Get(), true);
        // Without a source body the follower no longer competes with the tweens below for the
        // graphic.
        if (auto* follower = shown.Object().GetComponent<SmoothFollowRigidbody>()) follower->sourceRigidbody = {};
        engine::TransformTween::LocalPositionTo(shown, SnapSeconds, snapped.LocalPosition());
        TweenExtensions::localRotationTo(shown, SnapSeconds, snapped.LocalRotation());
    }
    // Comes last, once the collider and the graphic hang under the boat and no longer under this
    // object.
    engine::Destroy(Object());
}

void PDL_RaftPiece::PullTouchingPieces(PDL_RaftPieceCollider& snapped) {
    const Vector3 centre = snapped.GetTransform().Position();
    // Kept on the stack: pulling a piece on snaps it in turn, which looks around again.
    std::array<engine::Collider*, TouchingAhead> nearby{};
    std::span<engine::Collider*> touching(
        nearby.data(), static_cast<size_t>(engine::Physics::OverlapSphereNonAlloc(
                           centre, ClusterRadius, nearby, engine::Physics::AllLayers, engine::QueryTriggers::Ignore)));
    std::vector<engine::Collider*> crowd;
    // A full buffer may have cut some colliders off, so 64 hits lead to a second query without a
    // limit.
    if (touching.size() == nearby.size()) {
        crowd = engine::Physics::OverlapSphere(centre, ClusterRadius, engine::Physics::AllLayers,
                                               engine::QueryTriggers::Ignore);
        touching = crowd;
    }
    engine::InlineVector<engine::Ref<PDL_RaftPiece>, LooseAhead> loose;
    for (engine::Collider* collider : touching)
        if (PDL_RaftPiece* piece = LoosePieceOf(*collider)) loose.emplace_back(*piece);
    // Pulling starts after the gathering is done, and each piece is tested again: the cascade of
    // an earlier one may already have joined it to the raft and destroyed its object.
    for (auto& piece : loose)
        if (piece && piece->pieceCollider && !piece->pieceCollider->IsAttachedToBoat()) piece->AttachTo(snapped);
}

// Acts when a loose piece touches an attached one. Two loose pieces that bump into each other stay
// loose.
void PDL_FloatingRaftPieceCollisionHandler::OnCollisionEnter(const engine::Collision& collision) {
    if (!pieceCollider || pieceCollider->IsAttachedToBoat() || !pieceCollider->piece) return;
    if (!collision.collider) return;
    auto* touched = collision.collider->Object().GetComponent<PDL_RaftPieceCollider>();
    if (touched && touched->IsAttachedToBoat()) pieceCollider->piece->AttachTo(*touched);
}

REFLECT(PDL_RaftPiece, engine::Component) { FIELDS(rigidbody, pieceCollider, graphic); }
REFLECT(PDL_FloatingRaftPieceCollisionHandler, engine::Component) { FIELDS(pieceCollider); }

} // namespace octolane
