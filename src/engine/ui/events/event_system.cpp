/*
 * Connects the UI's input step to the current event system's module and answers which elements lie
 * under a screen point. Enabled systems stand in a shared list in the order they were enabled, and
 * the step looks up the current one anew each time. Raycasts go through the canvases from last
 * drawn to first, so hits are gathered topmost first.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>

#include "engine/core/run.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/input_module.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {

REFLECT(EventSystem, Component) {}

namespace {

struct EventSystems {
    std::vector<Ref<EventSystem>> enabled;

    EventSystems() {
        UISystem::AddInputStep([] {
            if (EventSystem* current = EventSystem::Current()) current->Module().Process();
        });
    }
};

RunLocal<EventSystems> systems;

} // namespace

// Searches from the newest entry and passes over dead references: with A then B enabled, B is
// current, and A again once B is disabled.
EventSystem* EventSystem::Current() {
    auto& enabled = systems->enabled;
    for (auto it = enabled.rbegin(); it != enabled.rend(); ++it)
        if (EventSystem* live = it->Get()) return live;
    return nullptr;
}

InputModule& EventSystem::Module() {
    InputModule* module = GetComponent<InputModule>();
    if (!module) module = &Object().AddComponent<InputModule>();
    return *module;
}

void EventSystem::OnWake() { Module(); }

void EventSystem::OnEnable() { systems->enabled.emplace_back(*this); }

void EventSystem::OnDisable() { std::erase(systems->enabled, Ref<EventSystem>(*this)); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<RaycastResult> results;
    RaycastInto(screen, results);
    return results;
}

RaycastResult EventSystem::RaycastFirst(Vector2 screen) const {
    // Emptied but not freed, so a steady number of hits needs no new memory.
    hits.clear();
    RaycastInto(screen, hits);
    return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::RaycastInto(Vector2 screen, std::vector<RaycastResult>& results) const {
    const std::vector<Canvas*>& canvases = Canvas::InDrawOrder();
    // The canvas drawn last is on top.
    for (size_t i = canvases.size(); i-- > 0;) {
        const Canvas* canvas = canvases[i];
        // A nested canvas is skipped, because the outer canvas's raycaster already walks down
        // through all its children and would report the same graphics.
        if (canvas->Object().Parent() && canvas->Object().Parent()->GetComponentInParent<Canvas>()) continue;
        if (auto* raycaster = canvas->GetComponent<GraphicRaycaster>(); raycaster && raycaster->IsActiveAndEnabled())
            raycaster->Raycast(screen, results);
    }
}

} // namespace engine
