#pragma once

#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace octolane {

class PDL_CrewMemberCollider;
class PDL_PlayerBoat;
class PDL_RaftPiece;

/// One piece of the raft as a node of its tree: its free sides, the neighbours joined to the others, the piece it
/// snapped onto and the crew member standing on it.
class PDL_RaftPieceCollider : public engine::Component {
public:
    /// A neighbour and the own anchor whose side it is joined to.
    using AttachedPiece = std::pair<engine::Ref<PDL_RaftPieceCollider>, engine::Ref<engine::Transform>>;

    engine::Ref<engine::Transform> graphic;
    engine::Ref<PDL_RaftPiece> piece; ///< The floating body while the piece floats.
    engine::Ref<PDL_PlayerBoat> playerBoat;
    engine::Ref<PDL_RaftPieceCollider> parentPieceAttachedTo;
    engine::Ref<PDL_CrewMemberCollider> CrewMember;
    std::vector<engine::Ref<engine::Transform>> anchors; ///< Free sides; each forward axis points outwards.
    std::vector<AttachedPiece> attachedPieces;           ///< In the order they were joined.

    void OnWake() override;
    /// Joins a neighbour to a free side; with isChild the neighbour becomes this piece's parent.
    void Attach(engine::Transform& anchor, PDL_RaftPieceCollider& attachedPiece, bool isChild);
    /// Frees the side that the neighbour was joined to.
    void DetachChild(const PDL_RaftPieceCollider& attached);
    bool IsAttachedToBoat() const { return static_cast<bool>(playerBoat); }
    bool HasCrewMember() const { return static_cast<bool>(CrewMember); }
    void AttachPassenger(PDL_CrewMemberCollider& passenger);

    /// This piece or the nearest one up the parents that has no crew member.
    PDL_RaftPieceCollider* FindFreePieceInHierarchy();
    /// The first descendant without crew member, depth first.
    PDL_RaftPieceCollider* FindFreePieceInDescendants();
    /// Where a crew member that touches this piece goes: up the parents, else anywhere from the boat's root.
    PDL_RaftPieceCollider* FindFreePieceToMoveAboard();
    /// The crew members of the descendants, depth first; this piece's own is not included.
    void ListPassengers(std::vector<PDL_CrewMemberCollider*>& list);
    /// This piece, then its descendants, depth first.
    void ListRaftPieces(std::vector<PDL_RaftPieceCollider*>& list);

    /// Leaves a drowning copy that tumbles into the water, and goes.
    void DetachAndDestroy();
    virtual void DetachFromBoatAndDestroyWithChildren();

private:
    REFLECT_FRIEND(PDL_RaftPieceCollider);

    template <class Visit>
    void ForEachChild(Visit visit);
};

/// The first piece of the raft, which carries the captain: losing it loses the level.
class PDL_RootRaftPieceCollider : public PDL_RaftPieceCollider {
public:
    engine::Ref<PDL_CrewMemberCollider> captain;

    void OnStart() override;
    void DetachFromBoatAndDestroyWithChildren() override;
};

} // namespace octolane
