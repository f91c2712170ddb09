#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/drawing/canvas_renderer.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/layout_group.h"

namespace engine {

namespace {

struct UIState {
    std::vector<Ref<Canvas>> canvases;
    std::vector<std::function<void()>> inputSteps;

    UIState() {
        CanvasRenderer::Install();
        World::AddStageHook(Stage::Input, [] {
            UISystem::UpdateLayout();
            for (const auto& step : std::vector(state->inputSteps))
                step();
        });
    }

    static RunLocal<UIState> state;
};

RunLocal<UIState> UIState::state;

UIState& State() { return *UIState::state; }

} // namespace

void UISystem::Register(Canvas& canvas) {
    auto& canvases = State().canvases;
    if (std::find(canvases.begin(), canvases.end(), Ref<Canvas>(canvas)) == canvases.end())
        canvases.emplace_back(canvas);
}

void UISystem::Unregister(Canvas& canvas) {
    auto& canvases = State().canvases;
    std::erase(canvases, Ref<Canvas>(canvas));
}

std::vector<Canvas*> UISystem::Canvases() {
    std::vector<Canvas*> result;
    for (const Ref<Canvas>& canvas : State().canvases)
        if (Canvas* live = canvas.Get()) result.push_back(live);
    return result;
}

void UISystem::AddInputStep(std::function<void()> step) { State().inputSteps.push_back(std::move(step)); }

void UISystem::UpdateLayout() {
    for (Canvas* canvas : Canvases()) {
        canvas->FitScreen();
        LayoutGroup::RebuildUnder(canvas->Object());
    }
}

} // namespace engine
