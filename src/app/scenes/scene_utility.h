#pragma once

#include <any>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/singletons/singleton_util.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace octolane {

/// Queries over the loaded scenes. Paths are object names joined by "." from a scene root; the first match in scene
/// order wins, inactive objects are found, and a miss gives nothing and logs nothing.
namespace SceneUtility {

engine::Transform* FindByPathInScene(const engine::Scene& scene, std::string_view path, engine::Transform*& bestMatch);
engine::Transform* FindByPathInScene(const engine::Scene& scene, std::string_view path);
/// Searches the loaded scenes in order; the best match is the one the last scene searched left.
engine::Transform* FindByPath(std::string_view path, engine::Transform*& bestMatch);
engine::Transform* FindByPath(std::string_view path);

template <class T>
T* FindByPath(std::string_view path) {
    engine::Transform* found = FindByPath(path);
    return found ? found->Object().GetComponent<T>() : nullptr;
}

template <class T>
T* FindByPathInScene(const engine::Scene& scene, std::string_view path) {
    engine::Transform* found = FindByPathInScene(scene, path);
    return found ? found->Object().GetComponent<T>() : nullptr;
}

/// nullptr when no loaded scene has the name.
template <class T>
T* FindByPathInScene(std::string_view sceneName, std::string_view path) {
    engine::Scene* scene = engine::World::FindScene(sceneName);
    return scene ? FindByPathInScene<T>(*scene, path) : nullptr;
}

/// Every live T, active or not, in the engine's order.
template <class T>
std::vector<T*> FindAllObjectOfTypeInScene() {
    return SingletonUtil::FindAllInScenes<T>();
}

/// The first live T whose object has the name; any name when none is given.
template <class T>
T* FindObjectOfTypeInScene(std::optional<std::string_view> name = std::nullopt) {
    for (T* candidate : FindAllObjectOfTypeInScene<T>())
        if (!name || candidate->Object().Name() == *name) return candidate;
    return nullptr;
}

engine::Transform* FindObjectOfTypeInScene(std::optional<std::string_view> name);

/// Calls the reflected method of that name on every component of every active root object's hierarchy.
void BroadcastMessageToScene(std::string_view message, const std::any& parameter = {});
/// Calls the method on every component of the object's active hierarchy that has it.
void BroadcastMessage(engine::SceneObject& from, std::string_view message, const std::any& parameter,
                      bool requireReceiver);

/// Broadcasts from the object of every active T; a hierarchy without a receiver is reported.
template <class T>
void BroadcastMessageToScene(std::string_view message, const std::any& parameter = {}) {
    for (T* component : FindAllObjectOfTypeInScene<T>())
        if (component->IsActiveAndEnabled()) BroadcastMessage(component->Object(), message, parameter, true);
}

/// Invokes the reflected method on the components of active objects that the predicate accepts.
void InvokeMethodOnSceneBehaviours(std::string_view method, const std::function<bool(engine::Component&)>& predicate,
                                   std::span<const std::any> parameters);

} // namespace SceneUtility

/// Reloads scenes in place of the loaded ones.
namespace SceneRestartUtil {

/// Ends every running tween, then loads the active scene again.
void RestartScene();
void LoadByName(std::string_view sceneName);

} // namespace SceneRestartUtil
} // namespace octolane
