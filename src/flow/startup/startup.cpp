/*
 * Runs start-up as one routine, begun in OnStart, that moves the progress bar between its stages.
 * Each co_await holds back the stages below it, so consent comes before any loading, and "Game" is
 * loaded before its level flow is looked up. Unloading comes last because the routine runs on an
 * object of the scene that goes away.
 */
#include "flow/startup/startup.h"

#include "app/scenes/scene_loading_utility.h"
#include "engine/core/log.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"
#include "flow/levels/level_flow.h"

namespace octolane {
namespace {
constexpr const char* GameScene = "Game";
constexpr const char* TitleScene = "Title";
constexpr float ConsentedProgress = 0.5f;
constexpr float GameLoadedProgress = 0.75f;
constexpr float DoneProgress = 1.0f;
} // namespace

void Startup::OnStart() { StartRoutine(LoadGameAndTitleScenes()); }

engine::Routine Startup::LoadGameAndTitleScenes() {
    if (gdprOverlay) co_await gdprOverlay->WaitForConsent();
    progress->SetMaxValue(DoneProgress);
    progress->SetValue(ConsentedProgress);
    // Leaves a frame for the bar to show 0.5 before the loading starts.
    co_await engine::NextFrame();
    co_await SceneLoadingUtility::LoadSceneCoroutine(GameScene, false);
    // The objects of "Game" run their first frame, where the level flow joins its lists.
    co_await engine::NextFrame();
    progress->SetValue(GameLoadedProgress);
    // The level is started from here only when there is no "Title" scene.
    if (SceneLoadingUtility::SceneExists(TitleScene)) {
        co_await SceneLoadingUtility::LoadSceneCoroutine(TitleScene, true);
    } else if (ILevelFlow* flow = LevelFlow::Instance()) {
        flow->LoadAndStart();
    } else {
        engine::Log::Error("The scene \"Game\" holds no level flow: no level can start.", this);
    }
    Finish();
}

void Startup::Finish() {
    progress->SetValue(DoneProgress);
    if (engine::Scene* own = Object().GetScene()) engine::SceneLoading::UnloadAsync(*own);
}

REFLECT(Startup, engine::Component) { FIELDS(gdprOverlay, progress); }

} // namespace octolane
