#include "tween/extensions/tween_lookup.h"

#include "engine/render/scene/renderer.h"
#include "engine/tweening/tween_engine.h"

namespace octolane::TweenExtensions {

std::vector<engine::TweenHandle> getTweens(const engine::SceneObject& object) {
    return engine::TweenEngine::TweensOf(object);
}

void killTweening(engine::EngineObject& object) {
    for (const engine::TweenHandle& tween : engine::TweenEngine::TweensOf(object)) {
        tween.Pause();
        tween.Destroy();
    }
}

void killAllTweenings(engine::EngineObject& object) { killTweening(object); }

void killAllTweening(engine::SceneObject& object, RecurseOption recurseOption) {
    killTweening(object);
    killTweening(object.GetTransform());
    if (auto* renderer = object.GetComponent<engine::Renderer>(); renderer && renderer->SharedMaterial())
        killTweening(*renderer->GetMaterial());
    if (recurseOption != RecurseOption::RecurseOnChildren) return;
    for (engine::SceneObject* child : GameObjectExtensions::GetChilds(object))
        killAllTweening(*child, recurseOption);
}

} // namespace octolane::TweenExtensions
