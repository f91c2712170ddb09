#pragma once

#include "engine/content/template.h"
#include "engine/core/ref.h"
#include "flow/hud/number_widgets.h"
#include "flow/sequences/animated_sequence.h"
#include "tween/fades/component_fades.h"

namespace octolane {

/// The reward step of a won level: the crew walks onto the island, the raft is thrown ashore piece by piece, and
/// each crew member is counted with 5 gems and each piece with 3.
class PDL_GameRunRewardSequence : public AnimatedSequence, public IFadeableCanvasGroup {
public:
    static constexpr int GemsPerCrewMember = 5;
    static constexpr int GemsPerRaftPiece = 3;

    engine::Ref<CounterWidget> crewCounter;
    engine::Ref<CounterWidget> raftCounter;
    engine::Ref<engine::Template> collectedRaftPiecePrefab;

    engine::Routine Play() override;
};

} // namespace octolane
