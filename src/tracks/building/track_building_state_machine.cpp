/*
 * Turns the level's Building state into two announcements for its tracks. The event belongs to the
 * run and not to an instance, so listeners can subscribe before a state machine wakes. The machine
 * itself listens to the level from OnWake to OnDestroy.
 */
#include "tracks/building/track_building_state_machine.h"

#include "engine/core/run.h"
#include "flow/state/level_state_machine.h"

namespace octolane {

namespace {
engine::RunLocal<engine::Event<TrackBuildingState>> stateChanged;
}

engine::Event<TrackBuildingState>& TrackBuildingStateMachine::OnStateChanged() { return *stateChanged; }

void TrackBuildingStateMachine::SetState(TrackBuildingState value) {
    // Stored before the event is raised, so that a listener calling State() reads the new value.
    _state = value;
    OnStateChanged().Raise(value);
}

void TrackBuildingStateMachine::OnWake() {
    SceneSingleton::OnWake();
    LevelStateMachine::OnStateChanged().Add(this, &TrackBuildingStateMachine::LevelStateChanged);
}

void TrackBuildingStateMachine::OnDestroy() {
    SceneSingleton::OnDestroy();
    LevelStateMachine::OnStateChanged().Remove(this, &TrackBuildingStateMachine::LevelStateChanged);
}

void TrackBuildingStateMachine::LevelStateChanged(LevelState state) {
    if (state != LevelState::Building) return;
    // Tracks build inside this first call, so the order of the two lets Initializing find them
    // built.
    SetState(TrackBuildingState::Building);
    SetState(TrackBuildingState::Initializing);
}

REFLECT_ENUM(TrackBuildingState, None, Building, Initializing)
REFLECT(TrackBuildingStateMachine, engine::Component) { FIELDS(_state); }

} // namespace octolane
