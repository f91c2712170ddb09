#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/singletons/scene_singleton.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "flow/loading/loading_overlay.h"
#include "flow/loading/ui_camera.h"
#include "flow/project/game_project.h"
#include "flow/state/game_state_machine.h"
#include "flow/state/level_state_machine.h"

namespace octolane {

/// What the rest of the system asks of the game's level flow.
class ILevelFlow {
public:
    virtual ~ILevelFlow() = default;
    virtual void LoadAndStart() = 0;
    virtual void Restart() = 0;
    virtual int LevelIndex() = 0;
    virtual void NextLevel() = 0;
};

/// Where the game's one level flow is found.
class LevelFlow {
public:
    static ILevelFlow* Instance();
    static bool InstanceCreated() { return Instance() != nullptr; }

    static void SetInstance(ILevelFlow* flow);
    /// Clears the instance when it still is this flow.
    static void Release(const ILevelFlow& flow);
};

namespace LevelFlowNames {
inline constexpr const char* LevelBaseScene = "Level Base";
inline constexpr const char* LevelIndexKey = "LevelFlow.LevelIndex";
} // namespace LevelFlowNames

/// Keeps the index of the level reached, and loads a level's scenes beside the persistent scene under the loading
/// screen, stepping the two state machines until the level waits for its first touch.
template <class TLevelFlow>
class LevelFlowOf : public SceneSingleton<TLevelFlow>, public ILevelFlow {
public:
    /// A start or restart whose scenes are all loaded already only resets the game state.
    bool dontReloadAlreadyLoadedScenes = false;

    void LoadAndStart() override = 0;
    void Restart() override { Start(&LevelFlowOf::RestartLevel); }
    void NextLevel() override = 0;

    /// The stored index, read once; a stored value that is negative or no integer reads as 0.
    int LevelIndex() final {
        if (_levelIndex == UnreadIndex)
            _levelIndex = std::max(0, engine::PreferenceStore::GetInt(GetLevelIndexPreferencePath(), 0));
        return _levelIndex;
    }
    /// Stores a changed index at once; an equal one writes nothing. A negative index stands for the first level.
    void SetLevelIndex(int value) {
        value = std::max(0, value);
        if (value == _levelIndex) return;
        _levelIndex = value;
        engine::PreferenceStore::SetInt(GetLevelIndexPreferencePath(), value);
    }

    /// Whether a start is under way.
    bool IsLoading() const { return loading.IsRunning(); }

    void OnWake() override {
        SceneSingleton<TLevelFlow>::OnWake();
        LevelFlow::SetInstance(this);
    }
    void OnDestroy() override {
        SceneSingleton<TLevelFlow>::OnDestroy();
        LevelFlow::Release(*this);
    }

protected:
    using LoadingStep = engine::Routine (LevelFlowOf::*)();

    virtual std::string GetLevelIndexPreferencePath() const {
        return GameProject::GetPreferencePath(LevelFlowNames::LevelIndexKey);
    }

    void LoadAndStart(std::vector<std::string> scenesToLoad, std::string sceneToSetActive) {
        if (RefusedWhileLoading()) return;
        scenesNamesToLoad = std::move(scenesToLoad);
        sceneNameToSetActive = std::move(sceneToSetActive);
        Start(&LevelFlowOf::LoadLevel);
    }

    // One start at a time: a second one (a tap that lands twice) would load the level's scenes twice over, or change
    // them under the running load.
    bool RefusedWhileLoading() const {
        if (!IsLoading()) return false;
        engine::Log::Warning("A level is already being started; this start is ignored.", this);
        return true;
    }

    std::vector<std::string> scenesNamesToLoad; ///< The scenes of the level being started.
    std::string sceneNameToSetActive;           ///< Made active once they are loaded.

private:
    friend TLevelFlow;
    template <class, class>
    friend class ClassicLevelFlow;
    LevelFlowOf() = default;

    static constexpr int UnreadIndex = -1;
    static constexpr float UnloadedProgress = 0.25f;
    static constexpr float LoadingProgress = 0.66f;
    static constexpr float RestartingProgress = 0.5f;

    void Start(LoadingStep loadingStep) {
        if (RefusedWhileLoading()) return;
        loading = this->StartRoutine(LoadAndStartRoutine(loadingStep));
    }

    bool AreAllScenesLoaded() const {
        for (const std::string& name : scenesNamesToLoad) {
            engine::Scene* scene = engine::World::FindScene(name);
            if (!scene || !scene->IsLoaded()) return false;
        }
        return true;
    }

    static void ResetGameState() {
        GameStateMachine* game = GameStateMachine::Instance();
        if (!game) return;
        game->SetInitializing();
        game->SetWaitingToPlay();
    }

    static void SetProgress(float progress) {
        if (LoadingOverlay* overlay = LoadingOverlay::Instance()) overlay->SetProgress(progress);
    }

    engine::Routine LoadAndStartRoutine(LoadingStep loadingStep) {
        if (AreAllScenesLoaded() && dontReloadAlreadyLoadedScenes) {
            ResetGameState();
            co_return;
        }
        engine::Ref<LoadingOverlay> overlay = LoadingOverlay::Instance();
        if (overlay) co_await overlay->WaitForShow();
        if (UICamera* camera = UICamera::Instance()) camera->SetAsMainCamera();
        co_await (this->*loadingStep)();
        if (UICamera* camera = UICamera::Instance()) camera->SetAsSecondaryCamera();
        ResetGameState();
        if (overlay) co_await overlay->WaitForHide();
    }

    // The flags are shared: the level machine's routine may call back after this one has stopped with its object.
    using Flag = std::shared_ptr<bool>;
    static std::function<void()> Raiser(const Flag& flag) {
        return [flag] { *flag = true; };
    }

    engine::Routine LoadLevel() {
        SetProgress(UnloadedProgress);
        engine::Ref<LevelStateMachine> level = LevelStateMachine::Instance();
        if (level->IsLevelLoaded()) {
            Flag unloaded = std::make_shared<bool>(false);
            level->UnloadLevel(Raiser(unloaded));
            while (!*unloaded)
                co_await engine::NextFrame();
        }
        SetProgress(LoadingProgress);
        Flag loaded = std::make_shared<bool>(false);
        level->LoadLevel(scenesNamesToLoad, sceneNameToSetActive, Raiser(loaded));
        while (!*loaded)
            co_await engine::NextFrame();
    }

    engine::Routine RestartLevel() {
        SetProgress(RestartingProgress);
        Flag reloaded = std::make_shared<bool>(false);
        engine::Ref<LevelStateMachine>(LevelStateMachine::Instance())->RestartLevel(Raiser(reloaded));
        while (!*reloaded)
            co_await engine::NextFrame();
    }

    int _levelIndex = UnreadIndex; ///< Cache of the stored index; UnreadIndex until it is read.
    engine::RoutineHandle loading;
};

} // namespace octolane
