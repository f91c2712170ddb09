#pragma once

#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace octolane {

class PDL_RaftPieceCollider;

/// A loose raft piece floating on the water, with a body of its own until it snaps onto the raft.
class PDL_RaftPiece : public engine::Component {
public:
    static constexpr float ClusterRadius = 0.85f; ///< Units around a snapped piece in which loose ones follow it.
    static constexpr float MaxAnchorAngle = 45;   ///< Degrees between two sides that can still be joined.

    static inline engine::RunLocal<int> attachCount;          ///< Pieces attached in the current cascade.
    static inline engine::RunLocal<int> attachRecursiveLevel; ///< Nesting depth of the cascade.

    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<PDL_RaftPieceCollider> pieceCollider;
    engine::Ref<engine::Transform> graphic;

    void OnWake() override;
    /// Snaps onto the nearest facing free side of a piece of the raft, then pulls on the loose pieces it now touches.
    void AttachTo(PDL_RaftPieceCollider& pieceColliderToAttachTo);

private:
    void SnapOnto(PDL_RaftPieceCollider& target, engine::Transform& targetAnchor, engine::Transform& ownAnchor);
    void PullTouchingPieces(PDL_RaftPieceCollider& snapped);
};

/// Lets a loose piece snap onto the raft when its body touches it.
class PDL_FloatingRaftPieceCollisionHandler : public engine::Component {
public:
    engine::Ref<PDL_RaftPieceCollider> pieceCollider;

    void OnCollisionEnter(const engine::Collision& collision) override;
};

} // namespace octolane
