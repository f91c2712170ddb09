#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "tracks/patterns/pattern_track_block.h"

namespace octolane {

/// The order in which a provider hands out its templates.
enum class RandomizeOption : int32_t {
    None = 0,      ///< The list's order, cycling.
    Randomize = 1, ///< A uniform draw each time.
    Shuffle = 2,   ///< A cycle through the list shuffled once.
};

/// Hands an endless track the block templates it lays next.
class PatternBlockProvider : public engine::Component {
public:
    PatternTrackBlock* PickRandomBlock();
    /// Deactivates the active templates of the list; the first of them, or nullptr.
    PatternTrackBlock* InactiveAllAndReturnFirstActive();

    void OnStart() override;

    bool disableAllChildsAtStart = true; ///< The templates kept as children are hidden before the first frame.
    RandomizeOption randomizeOption = RandomizeOption::None;
    std::vector<engine::Ref<PatternTrackBlock>> blockList;
    int pickIndex = 0; ///< The next index to pick in order.
};

} // namespace octolane
