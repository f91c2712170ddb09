/*
 * Loads and unloads scenes through engine operations that the routines poll once a frame. A load
 * passes through three stages: it is held from activation until its progress reaches the mark,
 * then released, then awaited until done. The batch versions collect the operations that could be
 * started and move them through these stages together. The Async functions only start the matching
 * routine on a host component, and callbacks may be left empty.
 */
#include "app/scenes/scene_loading_utility.h"

#include <memory>
#include <optional>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"

namespace octolane {
namespace {

using Operation = std::shared_ptr<engine::SceneOperation>;

// Progress from which a load with activation held back counts as loaded. The load routines wait
// for this mark first and for IsDone only after activation is allowed.
constexpr float LoadedButNotActivated = 0.9f;

// True for an empty list, so a batch in which no load could be started passes on without waiting a
// frame.
bool AllReachedHold(const std::vector<Operation>& operations) {
    for (const Operation& operation : operations)
        if (operation->Progress() < LoadedButNotActivated) return false;
    return true;
}

// An empty list counts as done here too.
bool AllDone(const std::vector<Operation>& operations) {
    for (const Operation& operation : operations)
        if (!operation->IsDone()) return false;
    return true;
}

// The callbacks default to empty, and calling an empty std::function throws, hence the test.
void Call(const SceneLoadingUtility::Callback& callback) {
    if (callback) callback();
}

} // namespace

void SceneLoadingUtility::LoadSceneAsync(engine::Component& host, std::string sceneName, bool setActive,
                                         Callback onSceneLoaded) {
    // The name and the callback are moved into the routine, which therefore does not depend on the
    // caller's copies while it waits.
    host.StartRoutine(LoadSceneCoroutine(std::move(sceneName), setActive, std::move(onSceneLoaded)));
}

engine::Routine SceneLoadingUtility::LoadSceneCoroutine(std::string sceneName, bool setActive, Callback onSceneLoaded) {
    Operation asyncOpe = engine::SceneLoading::LoadAsync(sceneName);
    if (!asyncOpe) {
        engine::Log::Error(fmt::format("Scene couldn't be loaded : scene '{}' invalid or not found.", sceneName));
        co_return;
    }
    // Activation is held before the first wait, so the routine decides when the scene may
    // activate.
    asyncOpe->SetAllowActivation(false);
    while (asyncOpe->Progress() < LoadedButNotActivated)
        co_await engine::NextFrame();
    asyncOpe->SetAllowActivation(true);
    while (!asyncOpe->IsDone())
        co_await engine::NextFrame();
    // The active scene is changed before the callback runs, so the callback already sees the new
    // one if the switch succeeded.
    if (setActive && asyncOpe->LoadedScene()) engine::World::SetActiveScene(*asyncOpe->LoadedScene());
    Call(onSceneLoaded);
}

// Starts every load first and then waits for them as a group, so the slowest scene sets the time
// at which the whole batch is activated.
engine::Routine SceneLoadingUtility::LoadScenesCoroutine(std::vector<std::string> sceneNames,
                                                         Callback onScenesLoadedButNotActivated,
                                                         Callback onScenesLoadedAndReady) {
    std::vector<Operation> asyncOpeList;
    asyncOpeList.reserve(sceneNames.size());
    for (const std::string& name : sceneNames) {
        Operation operation = engine::SceneLoading::LoadAsync(name);
        if (!operation) {
            engine::Log::Error(fmt::format("Scene {} invalid or not found. Scene couldn't be loaded.", name));
            // A failed name never enters the list, so the loops below can use each operation
            // without a null test.
            continue;
        }
        // Each load is held as soon as it is started; otherwise an early scene could activate
        // while others are still loading.
        operation->SetAllowActivation(false);
        asyncOpeList.push_back(std::move(operation));
    }
    for (bool areAllScenesLoaded = AllReachedHold(asyncOpeList); !areAllScenesLoaded;
         areAllScenesLoaded = AllReachedHold(asyncOpeList))
        co_await engine::NextFrame();
    // This runs before any activation is allowed, which gives the callback a moment when the batch
    // is loaded but still held. It also runs when the list is empty.
    Call(onScenesLoadedButNotActivated);
    for (const Operation& operation : asyncOpeList)
        operation->SetAllowActivation(true);
    for (bool areAllScenesReady = AllDone(asyncOpeList); !areAllScenesReady; areAllScenesReady = AllDone(asyncOpeList))
        co_await engine::NextFrame();
    Call(onScenesLoadedAndReady);
}

void SceneLoadingUtility::UnloadSceneAsync(engine::Component& host, std::string sceneName, Callback onSceneUnloaded) {
    host.StartRoutine(UnloadSceneCoroutine(std::move(sceneName), std::move(onSceneUnloaded)));
}

// A name that the build holds but that is not among the loaded scenes is a valid scene that is not loaded.
engine::Routine SceneLoadingUtility::UnloadSceneCoroutine(std::string sceneName, Callback onSceneUnloaded) {
    // Three cases follow: a name neither loaded nor in the build is an error, a name in the build
    // but not loaded is a warning, and a loaded scene is unloaded. All of them end at the
    // callback.
    engine::Scene* scene = engine::World::FindScene(sceneName);
    if (!scene && !engine::SceneLoading::Exists(sceneName)) {
        engine::Log::Error(fmt::format("Scene '{}' is invalid.", sceneName));
    } else if (!scene) {
        engine::Log::Warning(fmt::format("Scene '{}' is not loaded.", sceneName));
    } else {
        if (scene == engine::World::ActiveScene())
            engine::Log::Warning(fmt::format("Unloading active scene '{}'.", sceneName));
        // The scene pointer is not used after this call; from here on only the operation is
        // polled.
        Operation asyncOpe = engine::SceneLoading::UnloadAsync(*scene);
        if (!asyncOpe) {
            engine::Log::Error(fmt::format("Scene '{}' couldn't be unloaded.", sceneName));
        } else {
            while (!asyncOpe->IsDone())
                co_await engine::NextFrame();
        }
    }
    Call(onSceneUnloaded);
}

void SceneLoadingUtility::UnloadSceneAsync(engine::Component& host, std::vector<std::string> sceneNames,
                                           Callback onScenesUnloaded) {
    host.StartRoutine(UnloadScenesCoroutine(std::move(sceneNames), std::move(onScenesUnloaded)));
}

// Starts all unloads before waiting, so they can proceed together. A name that cannot be unloaded
// is logged and left out, and the callback still runs once the rest are done, even if there are
// none.
engine::Routine SceneLoadingUtility::UnloadScenesCoroutine(std::vector<std::string> sceneNames,
                                                           Callback onScenesUnloaded) {
    std::vector<Operation> asyncOpeList;
    asyncOpeList.reserve(sceneNames.size());
    for (const std::string& name : sceneNames) {
        Operation operation = engine::SceneLoading::UnloadAsync(name);
        if (!operation) {
            engine::Log::Error(fmt::format("Scene {} invalid or not found. Scene couldn't be unloaded.", name));
            continue;
        }
        asyncOpeList.push_back(std::move(operation));
    }
    for (bool areAllScenesUnloaded = AllDone(asyncOpeList); !areAllScenesUnloaded;
         areAllScenesUnloaded = AllDone(asyncOpeList))
        co_await engine::NextFrame();
    Call(onScenesUnloaded);
}

bool SceneLoadingUtility::SetActiveScene(std::string_view name) {
    engine::Scene* scene = engine::World::FindScene(name);
    if (!scene && !engine::SceneLoading::Exists(name)) {
        engine::Log::Error(fmt::format("Scene {} doesn't exists", name));
        return false;
    }
    // A scene can be found and still not be loaded, so both are tested; the null test comes first
    // because IsLoaded needs a scene.
    if (!scene || !scene->IsLoaded()) {
        engine::Log::Error(fmt::format("Scene {} is not loaded", name));
        return false;
    }
    return engine::World::SetActiveScene(*scene);
}

bool SceneLoadingUtility::SceneExists(std::string_view name) { return engine::SceneLoading::Exists(name); }

} // namespace octolane
