#pragma once

#include "diagnostics/console/debug_console.h"
#include "engine/scene/scene_object.h"

namespace octolane::testing {

/// A debug console allowed to live in the scene, and the window that it feeds.
inline DebugWindow& OpenDebugConsole() {
    engine::SceneObject& object = engine::SceneObject::Create("Console");
    object.SetActive(false);
    object.AddComponent<DebugConsole>().isEditorOnly = false;
    object.SetActive(true);
    return *DebugConsole::Instance()->main();
}

} // namespace octolane::testing
