/*
 * Switches its first child on or off at each enabling, depending on whether the level index is 0;
 * without a level flow or a child it changes nothing.
 */
#include "games/vornak/run/onboarding_message.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "flow/levels/level_flow.h"

namespace octolane {

constexpr int OnboardingLevelIndex = 0;

void OnboardingMessage::OnEnable() {
    ILevelFlow* flow = LevelFlow::Instance();
    if (!flow || GetTransform().ChildCount() == 0) return;
    GetTransform().GetChild(0).Object().SetActive(flow->LevelIndex() == OnboardingLevelIndex);
}

REFLECT(OnboardingMessage, engine::Component) {}

} // namespace octolane
