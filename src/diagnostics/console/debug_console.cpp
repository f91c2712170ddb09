#include "diagnostics/console/debug_console.h"

#include "engine/input/input.h"
#include "foundation/reflection/system_util.h"
#include "foundation/scene/game_object_extensions.h"

namespace octolane {

DebugWindow* DebugConsole::Window() {
    DebugConsole* console = Instance();
    return console ? console->main() : nullptr;
}

DebugWindow* DebugConsole::main() {
    if (!_main && SystemUtil::IsMainThread()) _main = GameObjectExtensions::GetOrCreateComponent<DebugWindow>(Object());
    return _main.Get();
}

void DebugConsole::OnWake() {
    SceneSingleton::OnWake();
    if (isEditorOnly) {
        // Leaves the slot at once, so that the calls of this frame find no console and make no window.
        SceneSingletonSlot<DebugConsole>::Release(*this);
        GameObjectExtensions::DestroySelf(Object());
        return;
    }
    main();
}

// The engine's own keyboard, not the replaceable input source: a replay never clears the developer's window.
void DebugConsole::OnFrame() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ClearAll();
}

void DebugConsole::ClearAll() {
    ClearAllVars();
    ClearAllLines();
}

void DebugConsole::ClearAllLines() {
    if (DebugWindow* window = Window()) window->ClearAllLines();
}

void DebugConsole::ClearAllVars() {
    if (DebugWindow* window = Window()) window->ClearAllVars();
}

void DebugConsole::ClearVars(std::string_view group) {
    if (DebugWindow* window = Window()) window->ClearGroup(group);
}

void DebugConsole::ClearVar(std::string_view varName) { ClearVar("", varName); }

void DebugConsole::ClearVar(std::string_view group, std::string_view varName) {
    if (DebugWindow* window = Window()) window->ClearVar(group, varName);
}

REFLECT(DebugConsole, engine::Component) { FIELDS(isEditorOnly, _main); }

} // namespace octolane
