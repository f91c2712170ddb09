/*
 * Builds the scene list whose order decides which duplicate GetOrCreateInterSceneSingleton adopts,
 * namely the first found.
 */
#include "app/singletons/singleton_util.h"

namespace octolane {

std::vector<engine::Scene*> SingletonUtil::ScenesWithKept() {
    std::vector<engine::Scene*> scenes = engine::World::LoadedScenes();
    scenes.push_back(&engine::World::KeptScene());
    return scenes;
}

} // namespace octolane
