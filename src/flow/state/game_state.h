#pragma once

#include <cstdint>

namespace octolane {

/// The phase of one play-through of a loaded level.
enum class GameState : int32_t {
    None = 0,
    Initializing = 1,
    StartWaiting = 2,
    Waiting = 3,
    StartPlaying = 4,
    Playing = 5,
    Pausing = 6,
    Paused = 7,
    Unpausing = 8,
    FinishPlaying = 9,
    Losing = 10,
    Lost = 11,
    Winning = 12,
    Won = 13,
    Uninitializing = 14,
};

/// The phase of a level's scenes.
enum class LevelState : int32_t {
    None = 0,
    Loading = 1,
    Loaded = 2,
    Initializing = 3,
    Building = 4,
    Ready = 5,
    Uninitializing = 6,
    Unloading = 7,
    Unloaded = 8,
};

} // namespace octolane
