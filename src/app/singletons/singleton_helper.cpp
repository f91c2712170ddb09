#include "app/singletons/singleton_helper.h"

#include <optional> // the engine header below uses it without including it

#include "engine/scene/scene_loading.h"

namespace octolane {

bool SingletonHelper::IsBuiltScene(const engine::Scene* scene) {
    return scene && engine::SceneLoading::Exists(scene->Name());
}

} // namespace octolane
