#pragma once

#include <string_view>

#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/physics/collider.h"
#include "engine/render/scene/camera.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "flow/state/game_state_machine.h"
#include "games/pondrel/raft/crew_member.h"
#include "games/pondrel/raft/player_boat.h"
#include "games/pondrel/raft/raft_piece.h"
#include "games/pondrel/raft/raft_piece_collider.h"
#include "games/pondrel/run/game.h"
#include "graphics/cameras/main_camera.h"
#include "support/engine_test.h"

namespace octolane::testing {

/// The player's raft from the game's own templates, at rest on open water at the origin and facing +z, with the
/// labels over the lagoon and a run being played.
class RaftTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::SetGame("pondrel");
        engine::Window::SetSize(540, 960);
        engine::SceneObject& camera = engine::SceneObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 12, -6});
        camera.GetTransform().SetEulerAngles({60, 0, 0});
        camera.AddComponent<engine::Camera>();
        camera.AddComponent<MainCamera>();
        game = &engine::SceneObject::Create("Game").AddComponent<GameStateMachine>();
        engine::SceneObject& water = engine::SceneObject::Create("Water");
        water.GetTransform().SetPosition({0, -0.5f, 0});
        water.AddComponent<engine::BoxCollider>().SetSize({400, 1, 400});
        water.AddComponent<PDL_UnharmfulCollider>();
        engine::SceneObject::Create("Pondrel").AddComponent<PDL_Game>().drowningRaftPiecePrefab =
            Template("raft/drowning-piece");
        Template("hud/raft-labels")->Instantiate();
        boat = Template("boat/player-boat")->Instantiate().GetComponent<PDL_PlayerBoat>();
        game->SetWaitingToPlay();
        game->SetStartPlaying();
        Step();
    }

    static engine::Ref<engine::Template> Template(std::string_view path) {
        return engine::Assets::Load<engine::Template>(path);
    }

    PDL_RaftPieceCollider& Root() { return *boat->rootPieceCollider; }

    /// A loose piece floating with its centre at the point, turned by the yaw.
    PDL_RaftPiece& Loose(engine::Vector3 at, float yaw = 0) {
        engine::SceneObject& piece =
            Template("raft/piece")->Instantiate({at.x, PieceHeight, at.z}, engine::Quaternion::Euler(0, yaw, 0));
        return *piece.GetComponent<PDL_RaftPiece>();
    }

    /// A loose piece set beside a piece of the raft, one unit along the world direction, and snapped onto it.
    PDL_RaftPieceCollider& Snap(PDL_RaftPieceCollider& onto, engine::Vector3 side) {
        engine::Vector3 at = onto.GetTransform().Position() + side;
        PDL_RaftPiece& loose = Loose(at);
        PDL_RaftPieceCollider& collider = *loose.pieceCollider;
        loose.AttachTo(onto);
        return collider;
    }

    /// A crew member floating at the point.
    PDL_FloatingCrewMember& Castaway(engine::Vector3 at) {
        return *Template("crew/crew-member")
                    ->Instantiate(at, engine::Quaternion::Identity())
                    .GetComponent<PDL_FloatingCrewMember>();
    }

    /// The number that the last label of the pool shows, or 0 when none shows.
    template <class Labels>
    int ShownLabel() {
        int shown = 0;
        for (const auto& child : Labels::Instance()->Object().Children())
            if (child->ActiveSelf())
                if (auto* label = child->template GetComponent<PlusOne>()) shown = label->Value();
        return shown;
    }
    template <class Labels>
    int ShownLabelCount() {
        int count = 0;
        for (const auto& child : Labels::Instance()->Object().Children())
            count += child->ActiveSelf() && child->template GetComponent<PlusOne>() ? 1 : 0;
        return count;
    }

    static constexpr float PieceHeight = 0; ///< Of a loose piece's origin, on the water.

    GameStateMachine* game = nullptr;
    PDL_PlayerBoat* boat = nullptr;
};

} // namespace octolane::testing
