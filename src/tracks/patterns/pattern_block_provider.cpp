/*
 * Hands out track blocks from a list, either at random or in turn. A shuffled list is mixed once
 * at start and then walked in that fixed order, round after round. pickIndex carries the place in
 * the list from one pick to the next.
 */
#include "tracks/patterns/pattern_block_provider.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "foundation/collections/list_and_array_extensions.h"

namespace octolane {

void PatternBlockProvider::OnStart() {
    if (disableAllChildsAtStart) {
        const engine::Transform& transform = GetTransform();
        for (int i = 0; i < transform.ChildCount(); ++i)
            transform.GetChild(i).Object().SetActive(false);
    }
    if (randomizeOption == RandomizeOption::Shuffle) blockList = ListAndArrayExtensions::ToShuffledList(blockList);
}

PatternTrackBlock* PatternBlockProvider::PickRandomBlock() {
    const int count = static_cast<int>(blockList.size());
    if (count == 0) return nullptr;
    if (randomizeOption == RandomizeOption::Randomize) {
        // Each draw is independent, so the same block can come up twice in a row.
        pickIndex = engine::Random::Range(0, count);
        return blockList.at(static_cast<size_t>(pickIndex)).Get();
    }
    // The remainder keeps a stored index inside a list that is now shorter: index 7 with 3 blocks
    // picks block 1 and moves on to 2.
    PatternTrackBlock* picked = blockList.at(static_cast<size_t>(pickIndex % count)).Get();
    pickIndex = (pickIndex + 1) % count;
    return picked;
}

PatternTrackBlock* PatternBlockProvider::InactiveAllAndReturnFirstActive() {
    if (disableAllChildsAtStart)
        engine::Log::Warning("Disable All Child At Start option is set, calling InactiveAllAndReturnFirstActive could "
                             "have no effect if blocks are children",
                             this);
    PatternTrackBlock* first = nullptr;
    for (const engine::Ref<PatternTrackBlock>& block : blockList) {
        // Empty entries and blocks whose own active flag is off are passed over. The loop goes on
        // after the first match so that the later active blocks are switched off too.
        if (!block || !block->Object().ActiveSelf()) continue;
        block->Object().SetActive(false);
        if (!first) first = block.Get();
    }
    return first;
}

REFLECT_ENUM(RandomizeOption, None, Randomize, Shuffle)
REFLECT(PatternBlockProvider, engine::Component) {
    FIELDS(disableAllChildsAtStart, randomizeOption, blockList, pickIndex);
}

} // namespace octolane
