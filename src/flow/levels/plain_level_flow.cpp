/*
 * Passes wins and losses, called by name from the scene, on to the run's end.
 */
#include "flow/levels/plain_level_flow.h"

#include "flow/state/run_end.h"

namespace octolane {

void PlainLevelFlow::Win() { TryWin(); }

void PlainLevelFlow::Lose() { TryLose(); }

REFLECT(PlainLevelFlow, engine::Component) {
    DescribeClassicLevelFlow(type);
    METHODS(Win, Lose);
}

} // namespace octolane
