#pragma once

#include <cstdint>

#include "app/singletons/scene_singleton.h"
#include "engine/core/event.h"
#include "flow/state/game_state_listener.h"

namespace octolane {

/// The phase of one nitro run.
enum class VNK_GameRunState : int32_t {
    None = 0,
    StartingNitroCollect = 1, ///< Passed through at once.
    CollectingNitro = 2,
    NitroCollectEnded = 3,   ///< The car has stopped in the finish zone.
    StartingGemsCollect = 4, ///< Passed through at once.
    CollectingGems = 5,
    GemsCollectEnded = 6, ///< Passed through at once.
};

/// Holds the phase of the run, the nitro phase and then the gem phase, and announces each change of it.
class VNK_GameRunStateMachine : public GameStateListener<SceneSingleton<VNK_GameRunStateMachine>> {
public:
    /// Raised only when the state changes, after it is stored.
    static engine::Event<VNK_GameRunState>& OnStateChanged();

    VNK_GameRunState State() const { return _state; }
    void SetState(VNK_GameRunState value);

    void StartNitroCollect();
    void EndNitroCollect();
    void StartGemCollect();
    void EndGemCollect();

    void OnWake() override;
    void OnDestroy() override;

private:
    REFLECT_FRIEND(VNK_GameRunStateMachine);

    void GameStateChanged(GameState state) override;
    void LevelStateChanged(LevelState state);

    VNK_GameRunState _state = VNK_GameRunState::None;
};

} // namespace octolane
