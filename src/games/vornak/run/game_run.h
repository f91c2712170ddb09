#pragma once

#include "app/singletons/scene_singleton.h"
#include "engine/core/ref.h"
#include "flow/counters/int_counter.h"
#include "flow/hud/number_widgets.h"
#include "flow/state/game_state_listener.h"

namespace octolane {

/// The counter type of the gems of one run.
class VNK_GameRunGemCounter : public IntCounter {};

/// The counter type of all the gems the player holds.
class VNK_TotalGemCounter : public IntCounter {};

/// Shows a gem count.
class VNK_GemCounterWidget : public CounterWidget {};

/// What one nitro run has earned: its gems, back to 0 as each level begins.
class VNK_GameRun : public GameStateListener<SceneSingleton<VNK_GameRun>> {
public:
    engine::Ref<IntCounter> collectedGems;

private:
    void GameStateChanged(GameState state) override;
};

} // namespace octolane
