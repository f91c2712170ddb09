/*
 * Holds the run's phase and announces changes through one static event. StartPlaying begins the
 * nitro phase; the remaining steps are called from outside in the order EndNitroCollect,
 * StartGemCollect, EndGemCollect. None of them checks the present phase, so callers must keep that
 * order. A level that uninitializes forces None from whatever phase the run is in.
 */
#include "games/vornak/run/game_run_state_machine.h"

#include "engine/core/run.h"
#include "flow/state/game_state_machine.h"
#include "flow/state/level_state_machine.h"

namespace octolane {
namespace {

engine::RunLocal<engine::Event<VNK_GameRunState>> stateChanged;

} // namespace

engine::Event<VNK_GameRunState>& VNK_GameRunStateMachine::OnStateChanged() { return *stateChanged; }

void VNK_GameRunStateMachine::SetState(VNK_GameRunState value) {
    // A repeated state raises nothing: after EndGemCollect has left None, Uninitializing sends no
    // second None.
    if (value == _state) return;
    _state = value;
    OnStateChanged().Raise(value);
}

void VNK_GameRunStateMachine::StartNitroCollect() {
    SetState(VNK_GameRunState::StartingNitroCollect);
    SetState(VNK_GameRunState::CollectingNitro);
}

// VNK_StartGemCollectPhaseOverlay may start the gem phase from inside this announcement, so the
// state can already be CollectingGems when the call returns.
void VNK_GameRunStateMachine::EndNitroCollect() { SetState(VNK_GameRunState::NitroCollectEnded); }

void VNK_GameRunStateMachine::StartGemCollect() {
    SetState(VNK_GameRunState::StartingGemsCollect);
    SetState(VNK_GameRunState::CollectingGems);
}

void VNK_GameRunStateMachine::EndGemCollect() {
    SetState(VNK_GameRunState::GemsCollectEnded);
    SetState(VNK_GameRunState::None);
}

void VNK_GameRunStateMachine::OnWake() {
    // GameStateChanged arrives through GameStateListener, so its own wake and destroy steps must
    // still run from these overrides.
    GameStateListener::OnWake();
    LevelStateMachine::OnStateChanged().Add(this, &VNK_GameRunStateMachine::LevelStateChanged);
}

void VNK_GameRunStateMachine::OnDestroy() {
    LevelStateMachine::OnStateChanged().Remove(this, &VNK_GameRunStateMachine::LevelStateChanged);
    GameStateListener::OnDestroy();
}

void VNK_GameRunStateMachine::GameStateChanged(GameState state) {
    if (state == GameState::StartPlaying) StartNitroCollect();
}

void VNK_GameRunStateMachine::LevelStateChanged(LevelState state) {
    if (state == LevelState::Uninitializing) SetState(VNK_GameRunState::None);
}

REFLECT_ENUM(VNK_GameRunState, None, StartingNitroCollect, CollectingNitro, NitroCollectEnded, StartingGemsCollect,
             CollectingGems, GemsCollectEnded);
REFLECT(VNK_GameRunStateMachine, engine::Component) {
    FIELDS(_state);
    METHODS(StartNitroCollect, EndNitroCollect, StartGemCollect, EndGemCollect);
}

} // namespace octolane
