#pragma once

#include <cstdint>

#include "app/singletons/scene_singleton.h"
#include "engine/core/event.h"
#include "flow/state/game_state.h"

namespace octolane {

/// Where the tracks of a level are in their building.
enum class TrackBuildingState : int32_t { None = 0, Building = 1, Initializing = 2 };

/// Tells the tracks of the loaded level when to build: while the level builds, every track builds inside the
/// announcement of Building.
class TrackBuildingStateMachine : public SceneSingleton<TrackBuildingStateMachine> {
public:
    /// Raised on every assignment, also of the state it already holds.
    static engine::Event<TrackBuildingState>& OnStateChanged();

    TrackBuildingState State() const { return _state; }
    void SetState(TrackBuildingState value);

    void OnWake() override;
    void OnDestroy() override;

private:
    REFLECT_FRIEND(TrackBuildingStateMachine);

    void LevelStateChanged(LevelState state);

    TrackBuildingState _state = TrackBuildingState::None;
};

} // namespace octolane
