#pragma once

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace octolane {

/// Lets a component claim a static slot of its own class.
namespace SingletonHelper {

/// Whether the scene is one that the build can load by name, as opposed to one made at run time.
bool IsBuiltScene(const engine::Scene* scene);

/// Stores the component in the empty slot and returns true; when the slot is taken, destroys the component's object
/// and returns false, with an error when the holder lives in a built scene.
template <class T>
bool AssignSingletonInstance(T& thisValue, engine::Ref<T>& instanceMember) {
    if (T* holder = instanceMember.Get()) {
        if (IsBuiltScene(holder->Object().GetScene()))
            engine::Log::Error(
                fmt::format("Another instance of {} already exists in the scene", engine::TypeOf<T>().Name()));
        engine::Destroy(thisValue.Object());
        return false;
    }
    instanceMember = engine::Ref<T>(thisValue);
    return true;
}

} // namespace SingletonHelper
} // namespace octolane
