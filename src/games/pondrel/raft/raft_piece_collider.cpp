/*
 * Holds the raft as a tree of pieces joined side to side, and walks it to seat the crew, to list
 * what is aboard and to break branches off. A side is either free, in anchors, or part of a joint,
 * in attachedPieces, and moves between the two as pieces join and break. Searches climb by the
 * parent link and descend through ForEachChild.
 */
#include "games/pondrel/raft/raft_piece_collider.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "flow/state/run_end.h"
#include "foundation/random/random_sources.h"
#include "foundation/vectors/vector3_util.h"
#include "games/pondrel/raft/crew_member.h"
#include "games/pondrel/raft/player_boat.h"
#include "games/pondrel/raft/raft_piece.h"
#include "games/pondrel/run/game.h"

namespace octolane {
namespace {

constexpr int MaxStepsUpTheParents = 32;
constexpr float DrowningSpeedRadius = 2;
constexpr float DrowningSpeedMin = 2;
constexpr float DrowningSpeedMax = 5;
constexpr float DrowningSpin = 10;

} // namespace

// Visits the neighbours except the parent, until a visit returns false. Joints are recorded on
// both pieces, so without skipping the parent the recursive callers would go back and forth
// without end.
template <class Visit>
void PDL_RaftPieceCollider::ForEachChild(Visit visit) {
    // The list is copied: a visit may break pieces and so change it.
    std::vector<AttachedPiece> neighbours = attachedPieces;
    for (auto& [neighbour, anchor] : neighbours)
        if (neighbour && neighbour != parentPieceAttachedTo)
            if (!visit(*neighbour)) return;
}

// Every free side can take a neighbour: joining one in play allocates nothing.
void PDL_RaftPieceCollider::OnWake() { attachedPieces.reserve(attachedPieces.size() + anchors.size()); }

// Moves a side from the free list into a joint. Both pieces of a joint make this call with their
// own anchor, and the joining one passes isChild, which makes the parent links lead toward the
// root.
void PDL_RaftPieceCollider::Attach(engine::Transform& anchor, PDL_RaftPieceCollider& attachedPiece, bool isChild) {
    auto free = std::find_if(anchors.begin(), anchors.end(), [&](const auto& a) { return a.Get() == &anchor; });
    if (free == anchors.end()) {
        engine::Log::Error("Anchor not found !", this);
        return;
    }
    anchors.erase(free);
    attachedPieces.emplace_back(attachedPiece, anchor);
    if (isChild) parentPieceAttachedTo = attachedPiece;
}

void PDL_RaftPieceCollider::DetachChild(const PDL_RaftPieceCollider& attached) {
    auto joined = std::find_if(attachedPieces.begin(), attachedPieces.end(),
                               [&](const AttachedPiece& a) { return a.first.Get() == &attached; });
    if (joined == attachedPieces.end()) return;
    // Copied out first, because the erase destroys the pair that holds it. The side then becomes
    // free for another piece.
    engine::Ref<engine::Transform> anchor = joined->second;
    attachedPieces.erase(joined);
    anchors.push_back(anchor);
}

void PDL_RaftPieceCollider::AttachPassenger(PDL_CrewMemberCollider& passenger) { CrewMember = passenger; }

// Gives this piece if its place is free, otherwise the nearest free one among its ancestors, or
// null when they are all taken.
PDL_RaftPieceCollider* PDL_RaftPieceCollider::FindFreePieceInHierarchy() {
    PDL_RaftPieceCollider* current = this;
    for (int steps = 0; current && current->HasCrewMember(); ++steps) {
        // Ends the climb if the parent links ever form a loop, which would otherwise hang the
        // game.
        if (steps == MaxStepsUpTheParents) {
            engine::Log::Warning("Infinite loop detected", this);
            return current;
        }
        current = current->parentPieceAttachedTo.Get();
    }
    return current;
}

// Searches depth first and leaves this piece itself out. If the first child is taken but has a
// free child of its own, that grandchild is found before a free second child.
PDL_RaftPieceCollider* PDL_RaftPieceCollider::FindFreePieceInDescendants() {
    PDL_RaftPieceCollider* found = nullptr;
    ForEachChild([&](PDL_RaftPieceCollider& child) {
        found = child.HasCrewMember() ? child.FindFreePieceInDescendants() : &child;
        return found == nullptr;
    });
    return found;
}

PDL_RaftPieceCollider* PDL_RaftPieceCollider::FindFreePieceToMoveAboard() {
    if (PDL_RaftPieceCollider* up = FindFreePieceInHierarchy()) return up;
    // A floating piece belongs to no raft yet: with its one place taken there is nowhere to go.
    if (!playerBoat || !playerBoat->rootPieceCollider) return nullptr;
    // The climb has found the places up to the root taken, so the search goes on below it, through
    // the other branches too.
    return playerBoat->rootPieceCollider->FindFreePieceInDescendants();
}

// Leaves out this piece's own passenger, whereas ListRaftPieces begins with the piece itself.
void PDL_RaftPieceCollider::ListPassengers(std::vector<PDL_CrewMemberCollider*>& list) {
    ForEachChild([&](PDL_RaftPieceCollider& child) {
        if (child.CrewMember) list.push_back(child.CrewMember.Get());
        child.ListPassengers(list);
        return true;
    });
}

void PDL_RaftPieceCollider::ListRaftPieces(std::vector<PDL_RaftPieceCollider*>& list) {
    list.push_back(this);
    ForEachChild([&](PDL_RaftPieceCollider& child) {
        child.ListRaftPieces(list);
        return true;
    });
}

void PDL_RaftPieceCollider::DetachAndDestroy() {
    PDL_Game* game = PDL_Game::Instance();
    // The drowning copy takes its pose from the graphic, so it is made before the graphic is
    // destroyed.
    if (game && game->drowningRaftPiecePrefab && graphic) {
        engine::SceneObject& drowning =
            game->drowningRaftPiecePrefab->Instantiate(graphic->Position(), graphic->Rotation());
        if (auto* body = drowning.GetComponentInChildren<engine::Rigidbody>()) {
            float speed = RandomFloat::Range(DrowningSpeedMin, DrowningSpeedMax);
            // A point at radius 2 on the upper half sphere, times 2 to 5, throws the copy at 4 to
            // 10 units a second.
            body->SetVelocity(Vector3Util::GetPointOnHalfSphere(DrowningSpeedRadius, engine::Vector3::Up()) * speed);
            body->SetAngularVelocity(Vector3Util::GetRandomVector() * DrowningSpin);
        }
    }
    playerBoat = {};
    // Gives the parent its side back. This piece's own children are not told, since they go too
    // when a branch breaks.
    if (parentPieceAttachedTo) parentPieceAttachedTo->DetachChild(*this);
    engine::Destroy(Object());
    if (graphic) engine::Destroy(graphic->Object());
}

void PDL_RaftPieceCollider::DetachFromBoatAndDestroyWithChildren() {
    std::vector<PDL_RaftPieceCollider*> pieces;
    // Listed in full before the first piece breaks, as breaking takes apart the joints that the
    // listing follows.
    ListRaftPieces(pieces);
    for (PDL_RaftPieceCollider* piece : pieces)
        piece->DetachAndDestroy();
}

// The captain fills the root's one place, so crew members looking for a free piece pass it by.
void PDL_RootRaftPieceCollider::OnStart() { CrewMember = captain; }

void PDL_RootRaftPieceCollider::DetachFromBoatAndDestroyWithChildren() {
    PDL_RaftPieceCollider::DetachFromBoatAndDestroyWithChildren();
    // Losing the root means losing the whole raft, so the run is ended after the pieces have been
    // broken.
    TryLose();
}

REFLECT(PDL_RaftPieceCollider, engine::Component) {
    FIELDS(graphic, piece, playerBoat, parentPieceAttachedTo, CrewMember, anchors);
}
REFLECT(PDL_RootRaftPieceCollider, PDL_RaftPieceCollider) { FIELDS(captain); }

} // namespace octolane
