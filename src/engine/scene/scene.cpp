/*
 * Resolves a slash-joined path: the first name picks a root and the rest goes to its transform,
 * trying each root that shares the name.
 */
#include "engine/scene/scene.h"

#include "engine/scene/scene_object.h"

namespace engine {

SceneObject* Scene::Find(std::string_view path) const {
    std::string_view first = path.substr(0, path.find('/'));
    for (const auto& root : roots) {
        if (root->Name() != first) continue;
        if (first.size() == path.size()) return root.get();
        if (Transform* found = root->GetTransform().Find(path.substr(first.size() + 1))) return &found->Object();
    }
    return nullptr;
}

} // namespace engine
