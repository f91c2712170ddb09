/*
 * Switches a step's object off ahead of the presentation when isHiddenOnStart is set.
 */
#include "flow/sequences/animated_sequence.h"

#include "engine/scene/scene_object.h"

namespace octolane {

void AnimatedSequence::Initialize() {
    if (isHiddenOnStart) Object().SetActive(false);
}

REFLECT(AnimatedSequence, engine::Component) { FIELDS(isHiddenOnStart); }

} // namespace octolane
