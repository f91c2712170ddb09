#include "engine/animation/animation_stage.h"

#include <algorithm>
#include <vector>

#include "engine/core/run.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Members that a level has at once before the lists grow.
constexpr size_t ExpectedMembers = 64;

struct StageState {
    std::vector<Ref<Component>> members;
    std::vector<Ref<Component>> advancing; ///< The members as they stood when this pass began, kept for its room.

    StageState() {
        members.reserve(ExpectedMembers);
        advancing.reserve(ExpectedMembers);
        World::AddStageHook(Stage::Animation, [] { Advance(); });
    }

    static void Advance();
};

RunLocal<StageState> stage;

void StageState::Advance() {
    std::vector<Ref<Component>>& members = stage->advancing; // a member may enable or disable others
    members.assign(stage->members.begin(), stage->members.end());
    for (const Ref<Component>& ref : members) {
        Component* component = ref.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        World::Guard(*component, [&] { dynamic_cast<AnimationStage::Member&>(*component).OnAnimationStage(); });
    }
}

} // namespace

void AnimationStage::Add(Component& member) {
    Ref<Component> ref(member);
    auto& members = stage->members;
    if (std::find(members.begin(), members.end(), ref) != members.end()) return;
    members.push_back(ref);
    // The pass's copy grows with the list, rather than in the pass after.
    stage->advancing.reserve(members.capacity());
}

void AnimationStage::Remove(Component& member) { std::erase(stage->members, Ref<Component>(member)); }

} // namespace engine
