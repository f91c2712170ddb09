#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "games/pondrel/level/finish_island.h"
#include "games/pondrel/level/shoot.h"
#include "games/pondrel/raft/crew_member.h"
#include "games/pondrel/raft/player_boat.h"
#include "games/pondrel/raft/raft_piece.h"
#include "games/pondrel/raft/raft_piece_collider.h"
#include "games/pondrel/run/game_run.h"
#include "input/modules/steering_icms.h"
#include "support/game_driver.h"

namespace octolane::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

/// Sails the raft as a player does: holds the screen to go, and drags sideways toward what it wants next.
class PondrelDriver : public GameDriver {
protected:
    static constexpr float HoldHeight = 0.25f;  ///< Viewport height at which the thumb rests.
    static constexpr float LookAheadAngle = 55; ///< Degrees off the bow beyond which a pickup is left behind.
    static constexpr double LevelSeconds = 90;
    static constexpr float DodgeDistance = 10; ///< Units ahead within which a falling ball is steered round.
    static constexpr float DodgeWidth = 3;     ///< Units aside that clear the raft of a ball's splash.
    static constexpr float DodgeLead = 4;      ///< Units past the ball, and ahead of the raft, that a dodge heads for.
    static constexpr float LaneHalfWidth = 5.5f;
    static constexpr float MaxSlidePerSecond = 1.8f; ///< Viewport widths: how fast a thumb slides.
    static constexpr double LooksPerSecond = 10;

    PDL_PlayerBoat& Boat() {
        if (!boat) boat = Find<PDL_PlayerBoat>();
        return *boat;
    }
    Vector3 BoatPosition() { return Boat().physic->Position(); }
    SteeringDragICM& Helm() { return *Boat().physic->Object().GetComponent<SteeringDragICM>(); }

    /// Where a ball will fall in front of the raft, if one will.
    bool FallingAhead(Vector3& aim) {
        Vector3 boat = BoatPosition();
        for (PDL_Shoot* shot : engine::World::FindObjectsOfType<PDL_Shoot>()) {
            if (!shot->targetAim || !shot->targetAim->Object().ActiveInHierarchy()) continue;
            Vector3 at = shot->targetAim->Position();
            if (at.z - boat.z > -1 && at.z - boat.z < DodgeDistance && std::abs(at.x - boat.x) < DodgeWidth) {
                aim = at;
                return true;
            }
        }
        return false;
    }

    /// Round the ball about to fall ahead, else the next pickup ahead that the raft can still turn to, else the
    /// island's beach.
    Vector3 NextTarget() {
        Vector3 boat = BoatPosition();
        if (Vector3 aim; FallingAhead(aim)) {
            float side = boat.x >= aim.x ? 1.0f : -1.0f;
            if (std::abs(aim.x + side * DodgeWidth) > LaneHalfWidth) side = -side;
            // Past the ball and ahead of the raft: heading for the ball's side itself turns the raft across the
            // stream, and once level with the ball, round toward the reef.
            return {aim.x + side * DodgeWidth, 0, std::max(aim.z, boat.z) + DodgeLead};
        }
        Vector3 best = Find<PDL_FinishIsland>()->GetTransform().Position();
        auto consider = [&](Vector3 at) {
            Vector3 to = at - boat;
            if (to.z < 0.8f || std::abs(std::atan2(to.x, to.z)) * engine::Mathf::Rad2Deg > LookAheadAngle) return;
            if (at.z < best.z) best = at;
        };
        for (PDL_RaftPiece* piece : engine::World::FindObjectsOfType<PDL_RaftPiece>())
            if (!piece->Object().IsDestroying()) consider(piece->GetTransform().Position());
        for (PDL_FloatingCrewMember* castaway : engine::World::FindObjectsOfType<PDL_FloatingCrewMember>())
            if (!castaway->Object().IsDestroying()) consider(castaway->GetTransform().Position());
        return best;
    }

    /// Holds on and steers toward the targets that `next` gives until the level ends or time is up.
    template <class Next>
    void Sail(Next next, double seconds = LevelSeconds) {
        boat = {};
        Vector2 thumb{0.5f, HoldHeight};
        Press(thumb);
        const int frames = static_cast<int>(seconds * FramesPerSecond);
        // A thumb's speed and a player's glances are the same at every frame rate.
        const int lookEveryFrames = std::max(1, static_cast<int>(std::lround(FramesPerSecond / LooksPerSecond)));
        const float maxSlide = MaxSlidePerSecond / static_cast<float>(FramesPerSecond);
        Vector3 target;
        for (int frame = 0; frame < frames && State() == GameState::Playing; ++frame) {
            // A player looks around a few times a second, not at every frame.
            if (frame % lookEveryFrames == 0) target = next();
            Vector3 to = target - BoatPosition();
            float wanted = std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
            float turn = engine::Mathf::DeltaAngle(Helm().steeringDrag.targetAngle, wanted);
            float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
            float slide = turn / Helm().steeringDrag.anglePerViewportUnit / aspect;
            thumb.x += std::clamp(slide, -maxSlide, maxSlide);
            if (thumb.x < 0.05f || thumb.x > 0.95f) {
                // Out of room for the thumb: lift it and put it back in the middle.
                Release();
                Step(1, FramesPerSecond);
                thumb.x = 0.5f;
                Press(thumb);
            }
            MoveTo(thumb);
            Step(1, FramesPerSecond);
        }
        Release();
        Step(1, FramesPerSecond);
    }

    struct Haul {
        std::string level;
        int crew = 0;
        int pieces = 0;
        int Gems() const { return 5 * crew + 3 * pieces; }
    };

    /// What the raft carries: the captain and the passengers, and every piece.
    Haul Carried() {
        PDL_RaftPieceCollider& root = *Boat().rootPieceCollider;
        std::vector<PDL_CrewMemberCollider*> passengers;
        root.ListPassengers(passengers);
        std::vector<PDL_RaftPieceCollider*> pieces;
        root.ListRaftPieces(pieces);
        return {LevelName(), static_cast<int>(passengers.size()) + 1, static_cast<int>(pieces.size())};
    }

    int Total() { return Find<PDL_GameTotalGemCounter>()->Value(); }
    int RunGems() { return Find<PDL_GameRunGemCounter>()->Value(); }

    /// Sails the level to the island, checks the haul's worth and claims it.
    void WinLevel(bool doubled) {
        const std::string level = LevelName();
        StartLevel();
        Shoot(level + " start");
        float halfway = Find<PDL_FinishIsland>()->GetTransform().Position().z / 2;
        bool shotHalfway = false;
        Sail([&] {
            if (!shotHalfway && BoatPosition().z > halfway) {
                shotHalfway = true;
                Shoot(level + " middle");
            }
            return NextTarget();
        });
        ASSERT_TRUE(Boat().physic->Object().GetComponent<PDL_PlayerBoatCollisionHandler>()->hasReachedIsland)
            << level << " ended before the island";
        Haul haul = Carried();
        boat = {};
        ASSERT_TRUE(PlayUntilState(GameState::Won, 2)) << level;
        ASSERT_TRUE(PlayUntil([&] { return Find<PDL_GameRunRaftCounter>()->Value() == haul.pieces; }, 10));
        Play(0.6);
        Shoot(level + " ashore");
        EXPECT_EQ(RunGems(), haul.Gems()) << level << ": 5 a crew member and 3 a piece";
        EXPECT_EQ(Find<PDL_GameRunCrewMemberCounter>()->Value(), haul.crew) << level;
        const int before = Total();
        const int earned = RunGems();
        ClaimAndContinue(doubled);
        EXPECT_EQ(Total(), before + (doubled ? 2 : 1) * earned) << level;
        hauls.push_back(haul);
    }

    std::vector<Haul> hauls;
    engine::Ref<PDL_PlayerBoat> boat; ///< Of the level being sailed.
};

TEST_F(PondrelDriver, SailsEveryLevelToItsIslandLosesOnceOnTheReefAndKeepsTheGems) {
    Start("pondrel");
    GiveConsent();
    Shoot("waiting");
    ASSERT_EQ(LevelName(), "Level 1");

    // Straight into the reef on the left: the captain's piece breaks and the level is lost.
    StartLevel();
    Sail([&] { return BoatPosition() + Vector3{-5, 0, 1}; }, 10);
    EXPECT_EQ(State(), GameState::Lost);
    Play(0.5);
    Shoot("lost");
    Retry();
    ASSERT_EQ(LevelName(), "Level 1");
    EXPECT_EQ(Total(), 0);

    for (const char* level : {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5"}) {
        ASSERT_EQ(LevelName(), level);
        WinLevel(std::string(level) != "Level 2");
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(LevelName(), "Level 3") << "the cycle starts again at the first cycling level";
    for (const Haul& haul : hauls)
        EXPECT_GT(haul.pieces + haul.crew, 3) << haul.level << " was sailed, not only landed";

    const int total = Total();
    EXPECT_GT(total, 0);
    Reopen();
    ASSERT_TRUE(PlayUntilState(GameState::Waiting, 30));
    EXPECT_EQ(Total(), total) << "the gems are there in a new run";
}

} // namespace
} // namespace octolane::testing
