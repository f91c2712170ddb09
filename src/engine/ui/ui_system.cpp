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
    // The lists that the UI walks several times a frame, kept until the set of canvases or an order changes.
    std::vector<Canvas*> live;
    bool liveStale = true;
    std::vector<Canvas*> drawOrder;
    std::vector<int> drawnOrders; ///< Each canvas's sorting order when the draw order was made.
    std::vector<std::pair<int, size_t>> sortKeys;
    bool drawOrderStale = true;
    int enabledLayoutGroups = 0;

    UIState() {
        CanvasRenderer::Install();
        World::AddStageHook(Stage::Input, [] {
            UISystem::UpdateLayout();
            // A step may add another, which runs in the same pass.
            for (size_t i = 0; i < state->inputSteps.size(); ++i) {
                const std::function<void()> step = state->inputSteps[i];
                step();
            }
        });
    }

    void Changed() {
        liveStale = true;
        drawOrderStale = true;
    }

    // A canvas destroyed at once may leave its entry behind.
    bool AllLive() const {
        return std::all_of(canvases.begin(), canvases.end(), [](const Ref<Canvas>& canvas) { return bool(canvas); });
    }

    bool OrdersUnchanged() const {
        for (size_t i = 0; i < drawOrder.size(); ++i)
            if (drawOrder[i]->SortingOrder() != drawnOrders[i]) return false;
        return true;
    }

    static RunLocal<UIState> state;
};

RunLocal<UIState> UIState::state;

UIState& State() { return *UIState::state; }

} // namespace

void UISystem::Register(Canvas& canvas) {
    UIState& ui = State();
    if (std::find(ui.canvases.begin(), ui.canvases.end(), Ref<Canvas>(canvas)) != ui.canvases.end()) return;
    ui.canvases.emplace_back(canvas);
    ui.Changed();
}

void UISystem::Unregister(Canvas& canvas) {
    UIState& ui = State();
    if (std::erase(ui.canvases, Ref<Canvas>(canvas)) > 0) ui.Changed();
}

const std::vector<Canvas*>& UISystem::Canvases() {
    UIState& ui = State();
    if (!ui.liveStale && ui.AllLive()) return ui.live;
    std::erase_if(ui.canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    ui.live.clear();
    for (const Ref<Canvas>& canvas : ui.canvases)
        ui.live.push_back(canvas.Get());
    ui.liveStale = false;
    ui.drawOrderStale = true;
    return ui.live;
}

const std::vector<Canvas*>& UISystem::CanvasesInDrawOrder() {
    const std::vector<Canvas*>& canvases = Canvases();
    UIState& ui = State();
    if (!ui.drawOrderStale && ui.OrdersUnchanged()) return ui.drawOrder;
    // Equal orders keep the order in which the canvases were enabled.
    ui.sortKeys.clear();
    for (size_t i = 0; i < canvases.size(); ++i)
        ui.sortKeys.emplace_back(canvases[i]->SortingOrder(), i);
    std::sort(ui.sortKeys.begin(), ui.sortKeys.end());
    ui.drawOrder.clear();
    ui.drawnOrders.clear();
    for (const auto& [order, index] : ui.sortKeys) {
        ui.drawOrder.push_back(canvases[index]);
        ui.drawnOrders.push_back(order);
    }
    ui.drawOrderStale = false;
    return ui.drawOrder;
}

void UISystem::AddInputStep(std::function<void()> step) { State().inputSteps.push_back(std::move(step)); }

void UISystem::UpdateLayout() {
    const std::vector<Canvas*>& canvases = Canvases();
    // By index: what the loop calls may have the list made again.
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i];
        canvas->FitScreen();
        if (State().enabledLayoutGroups > 0) LayoutGroup::RebuildUnder(canvas->Object());
    }
}

void UISystem::LayoutGroupEnabled() { ++State().enabledLayoutGroups; }

void UISystem::LayoutGroupDisabled() { --State().enabledLayoutGroups; }

} // namespace engine
