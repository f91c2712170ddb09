#pragma once

#include "engine/core/routine.h"
#include "flow/sequences/animated_sequence.h"
#include "tween/fades/component_fades.h"

namespace octolane {

/// The first step after a won run: the train is unloaded item by item onto the finish zone's spots, and the gold
/// and gems are counted into the run's earnings.
class SBK_GameRunRewardSequence : public AnimatedSequence, public IFadeableCanvasGroup {
public:
    static constexpr double PanelSeconds = 0.5;
    static constexpr double SecondsBetweenItems = 0.02;
    static constexpr double SecondsBeforeTotal = 1;
    static constexpr float DropHeight = 0.5f;         ///< Units above its spot at which the first item appears.
    static constexpr float DropHeightPerItem = 0.25f; ///< Units higher for each item after it.

    engine::Routine Play() override;
};

} // namespace octolane
