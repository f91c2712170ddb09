#pragma once

#include "app/singletons/scene_singleton.h"

namespace octolane {

/// Tags the root object of a level scene.
class LevelSceneRoot : public SceneSingleton<LevelSceneRoot> {};

} // namespace octolane
