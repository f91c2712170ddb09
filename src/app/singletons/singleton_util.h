#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace octolane {

/// Finds or makes the one component of a class that lives across scene loads.
namespace SingletonUtil {

/// The loaded scenes, in the engine's order, and then the scene of objects kept across loads.
std::vector<engine::Scene*> ScenesWithKept();

/// Every component of class T in the live scenes, active or not, in scene and hierarchy order.
template <class T>
std::vector<T*> FindAllInScenes() {
    std::vector<T*> found;
    for (engine::Scene* scene : ScenesWithKept())
        for (const auto& root : scene->RootObjects())
            root->GetComponentsInChildren(found, true);
    std::erase_if(found, [](const T* component) { return component->IsDestroying(); });
    return found;
}

/// Adopts the first live T, destroying any others with a warning, or makes a new object named `name` (the class
/// name when empty) that survives scene loads and carries a new T. `alreadyExisted` tells which happened.
template <class T>
T& GetOrCreateInterSceneSingleton(bool& alreadyExisted, std::string_view name = {}) {
    std::vector<T*> found = FindAllInScenes<T>();
    if (found.size() > 1) {
        engine::Log::Warning(fmt::format("{0} instances of {1} have been found and will be cleaned", found.size(),
                                         engine::TypeOf<T>().Name()));
        for (size_t i = 1; i < found.size(); ++i)
            engine::Destroy(found[i]->Object());
    }
    alreadyExisted = !found.empty();
    if (alreadyExisted) return *found.front();
    engine::SceneObject& object = engine::SceneObject::Create(name.empty() ? engine::TypeOf<T>().Name() : name);
    engine::World::KeepAcrossLoads(object);
    return object.AddComponent<T>();
}

template <class T>
T& GetOrCreateInterSceneSingleton(std::string_view name = {}) {
    bool alreadyExisted = false;
    return GetOrCreateInterSceneSingleton<T>(alreadyExisted, name);
}

} // namespace SingletonUtil
} // namespace octolane
