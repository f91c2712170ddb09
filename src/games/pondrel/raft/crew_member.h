#pragma once

#include "engine/animation/animation.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace octolane {

class PDL_RaftPieceCollider;

/// The animated figure of a crew member, which stays visible from the water to the island.
class PDL_CharacterGraphic : public engine::Component {
public:
    engine::Ref<engine::Animation> animator;
};

/// A crew member's place on a piece of the raft.
class PDL_CrewMemberCollider : public engine::Component {
public:
    engine::Ref<engine::Transform> graphic;
};

/// A crew member waiting in the water, who jumps aboard when the raft touches them.
class PDL_FloatingCrewMember : public engine::Component {
public:
    static constexpr const char* CrouchAnimation = "Crouch";

    engine::Ref<PDL_CrewMemberCollider> collider;
    engine::Ref<PDL_CharacterGraphic> graphic;

    void MoveAboard(PDL_RaftPieceCollider& piece);

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace octolane
