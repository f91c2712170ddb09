/*
 * Routes input reads to an installed override or, without one, to a live source built on demand,
 * and keeps the UI's input module on that same override. Source, override and module are held in
 * one per-run state; the playback probe sits outside it. Requests for the module go through one
 * cache, which searches again once its reference is empty and hands the current override to what
 * it finds. So an override set before there is a UI reaches the module when it is next asked for.
 */
#include "input/source/input_sync.h"

#include <memory>
#include <string>

#include "app/application/event_system_manager.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/input_module.h"
#include "engine/ui/events/pointer_input.h"

namespace octolane::InputSync {
namespace {

constexpr std::string_view LiveInputObjectName = "(Default Input)";

struct SyncState {
    std::unique_ptr<DefaultInput> _defaultInput;
    engine::Ref<IInput> _inputOverride;
    engine::Ref<engine::InputModule> _cachedInputModule;
};

engine::RunLocal<SyncState> state;
// Not part of the run's state, so it is not reset with it. While it is null, IsPlaying answers
// false.
bool (*playbackProbe)() = nullptr;

// The live source reads through a base input object of its own, kept across scene loads: one borrowed from the first
// scene's input module would go with that scene.
engine::PointerInput& MakeLiveBaseInput() {
    engine::SceneObject& object = engine::SceneObject::Create(LiveInputObjectName);
    engine::World::KeepAcrossLoads(object);
    return object.AddComponent<engine::PointerInput>();
}

engine::PointerInput* OverrideBaseInput() {
    IInput* installed = state->_inputOverride.Get();
    return installed ? installed->GetAsBaseInput() : nullptr;
}

// The manager's module wins; the current event system is searched when there is no manager or it
// holds no module. With reportMissing false a miss is silent.
engine::InputModule* FindInputModule(bool reportMissing) {
    if (EventSystemManager* manager = EventSystemManager::Instance())
        if (engine::InputModule* module = manager->BaseInputModule()) return module;
    engine::EventSystem* system = engine::EventSystem::Current();
    if (!system) {
        if (reportMissing) engine::Log::Error("There is no current EventSystem in the scene !");
        return nullptr;
    }
    engine::InputModule* module = system->GetComponent<engine::InputModule>();
    if (!module && reportMissing)
        engine::Log::Error("There is no BaseInputModule component on the current EventSystem !");
    return module;
}

engine::InputModule* CacheInputModule(bool reportMissing) {
    if (engine::InputModule* cached = state->_cachedInputModule.Get()) return cached;
    engine::InputModule* module = FindInputModule(reportMissing);
    if (!module) return nullptr;
    // Stored only on success, so after a miss the next call searches again.
    state->_cachedInputModule = module;
    // A module of a scene loaded while an override is installed reads the override too.
    if (engine::PointerInput* replaced = OverrideBaseInput()) module->SetInputOverride(replaced);
    return module;
}

} // namespace

IInput& Input() {
    if (IInput* installed = state->_inputOverride.Get()) return *installed;
    return GetDefaultInput();
}

DefaultInput& GetDefaultInput() {
    std::unique_ptr<DefaultInput>& live = state->_defaultInput;
    if (!live) live = std::make_unique<DefaultInput>(&MakeLiveBaseInput());
    return *live;
}

engine::PointerInput* EngineBaseInput() {
    engine::InputModule* module = GetInputModule();
    if (!module) {
        engine::Log::Error("BaseInputModule returned by GetInputModule is null");
        return nullptr;
    }
    return &module->GetInput();
}

bool IsPlaying() { return playbackProbe && playbackProbe(); }

engine::InputModule* GetInputModule() { return CacheInputModule(true); }

void SetInputOverride(IInput* inputOverride) {
    if (inputOverride && state->_inputOverride) {
        engine::Log::Error("There is already an active input override");
        return;
    }
    // Stored before the module is looked up, so that a module found for the first time below
    // already gets the override from CacheInputModule.
    state->_inputOverride = inputOverride ? engine::Ref<IInput>(*inputOverride) : engine::Ref<IInput>();
    // Removing needs no module: when the UI is gone there is nothing left to clear, as at the end of a run.
    if (!inputOverride) {
        if (engine::InputModule* module = CacheInputModule(false)) module->SetInputOverride(nullptr);
        return;
    }
    engine::InputModule* module = GetInputModule();
    // Without a module the override still stays installed for Input(), and CacheInputModule passes
    // it on once a module is found.
    if (!module) {
        engine::Log::Warning("There is no UI input module, so the engine's own UI inputs will not be overridden");
        return;
    }
    engine::PointerInput* replacement = inputOverride->GetAsBaseInput();
    // A module cached a moment ago already holds this replacement, so only a different object
    // counts as a conflict.
    engine::PointerInput* held = module->InputOverride();
    if (held && held != replacement)
        engine::Log::Error("There is already an input override (" + held->Object().Name() + "), it will be replaced.");
    module->SetInputOverride(replacement);
}

void SetPlaybackProbe(bool (*isPlaying)()) { playbackProbe = isPlaying; }

} // namespace octolane::InputSync
