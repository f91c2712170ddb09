#pragma once

#include "flow/levels/classic_level_flow.h"

namespace octolane {

/// The level flow of a game whose rules end no run themselves: the scene ends it, by calling Win or Lose by name
/// (from a trigger, say).
class PlainLevelFlow : public ClassicLevelFlow<PlainLevelFlow> {
public:
    /// Wins the run being played; does nothing otherwise.
    void Win();
    /// Loses the run being played; does nothing otherwise.
    void Lose();
};

} // namespace octolane
