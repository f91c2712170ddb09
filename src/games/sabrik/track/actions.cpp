/*
 * Passes a zone's trigger on to its linked actionnable, if it has one; the action given here
 * starts a rotation.
 */
#include "games/sabrik/track/actions.h"

#include "tween/motion/motion_rotate.h"

namespace octolane {

void SBK_ActionTriggerZone::TriggerAction() {
    if (actionnable) actionnable->DoAction();
}

// Needs a MotionRotate on the same object, as the result is used unchecked.
void RotateOnTriggerAction::DoAction() { GetComponent<MotionRotate>()->StartMotion(); }

REFLECT(SBK_Actionnable, engine::Component) {}
REFLECT(SBK_ActionTriggerZone, engine::Component) { FIELDS(actionnable); }
REFLECT(RotateOnTriggerAction, SBK_Actionnable) {}

} // namespace octolane
