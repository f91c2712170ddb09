#include "engine/ui/layout/canvas_group.h"

#include "engine/scene/scene_object.h"

namespace engine {

REFLECT(CanvasGroup, Component) { FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups); }

namespace {

/// Walks the enabled groups from the object up, until a group that ignores its parents; stops early when `visit`
/// returns false.
template <class F>
void WalkGroups(const SceneObject& object, F&& visit) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            // Asked of every ancestor of every element drawn each frame: the class's own record answers sooner than
            // a cast.
            if (!component->Type().IsA<CanvasGroup>()) continue;
            auto* group = static_cast<const CanvasGroup*>(component.get());
            if (!group->Enabled()) continue;
            if (!visit(*group)) return;
            if (group->ignoreParentGroups) return;
        }
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1;
    WalkGroups(object, [&](const CanvasGroup& group) { return alpha *= group.alpha, true; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& group) { return allowed = group.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& group) { return allowed = group.blocksRaycasts; });
    return allowed;
}

} // namespace engine
