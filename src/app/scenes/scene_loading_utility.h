#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace octolane {

/// Loads scenes beside the loaded ones, asynchronously and with their activation held until a whole batch is ready;
/// unloads scenes and waits for it; makes a loaded scene the active one. Failures are logged, never thrown.
namespace SceneLoadingUtility {

using Callback = std::function<void()>;

void LoadSceneAsync(engine::Component& host, std::string sceneName, bool setActive = false,
                    Callback onSceneLoaded = {});
/// Ends once the scene has woken (and been made active if asked); an unknown name ends it at once, uncalled.
engine::Routine LoadSceneCoroutine(std::string sceneName, bool setActive = false, Callback onSceneLoaded = {});
/// The first callback runs once every scene of the batch is loaded and none is activated; the routine ends once all
/// are activated. Unknown names are logged and skipped; the active scene stays as it was.
engine::Routine LoadScenesCoroutine(std::vector<std::string> sceneNames, Callback onScenesLoadedButNotActivated = {},
                                    Callback onScenesLoadedAndReady = {});

void UnloadSceneAsync(engine::Component& host, std::string sceneName, Callback onSceneUnloaded = {});
/// Calls its callback on every path, also for a name that is not loaded.
engine::Routine UnloadSceneCoroutine(std::string sceneName, Callback onSceneUnloaded = {});
void UnloadSceneAsync(engine::Component& host, std::vector<std::string> sceneNames, Callback onScenesUnloaded = {});
engine::Routine UnloadScenesCoroutine(std::vector<std::string> sceneNames, Callback onScenesUnloaded = {});

bool SetActiveScene(std::string_view name);
/// Whether the build can load a scene of that name.
bool SceneExists(std::string_view name);

} // namespace SceneLoadingUtility
} // namespace octolane
