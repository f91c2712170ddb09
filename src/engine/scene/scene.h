#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/block_recycler.h"

namespace engine {

class SceneObject;

/// The objects at one level of a tree, a scene's roots or an object's children, in order. Their room comes from the
/// recycler, so that objects spawned in play take the lists of those destroyed before them.
using SceneObjectList = RecycledVector<std::unique_ptr<SceneObject>>;

/// A loaded scene: a name and its root objects. Scenes load beside each other; one of them is the active scene, in
/// which new objects are made.
class Scene {
public:
    const std::string& Name() const { return name; }
    /// Unique for the run; 0 names no scene.
    int Handle() const { return handle; }
    bool IsLoaded() const { return loaded; }

    std::span<const std::unique_ptr<SceneObject>> RootObjects() const { return roots; }

    /// Finds a root object by name, or a descendant by a path of names joined by '/'.
    SceneObject* Find(std::string_view path) const;

private:
    friend class World;
    friend class SceneObject;
    friend class Transform;
    friend class Lifecycle;

    std::string name;
    int handle = 0;
    bool loaded = false;
    bool keptAcrossLoads = false;
    SceneObjectList roots;
};

} // namespace engine
