#pragma once

namespace octolane {

/// Ends the run being played, once. The state machine takes every call, so a win that comes after a loss (or a loss
/// after a win) would be announced too; games end their runs through these instead. Each returns whether the run
/// ended: false when there is no game state machine or the game is not being played.
bool TryWin();
bool TryLose();

} // namespace octolane
