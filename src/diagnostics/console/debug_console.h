#pragma once

#include <string_view>

#include "app/singletons/scene_singleton.h"
#include "diagnostics/console/debug_text.h"
#include "diagnostics/console/debug_window.h"
#include "engine/core/ref.h"

namespace octolane {

/// The static front of the on-screen developer window. Every call does nothing unless a console that is allowed
/// to live is in the scene, so gameplay code may post values every frame at the cost of one test.
class DebugConsole : public SceneSingleton<DebugConsole> {
public:
    bool isEditorOnly = true; ///< The console then removes its own object when it wakes.

    /// A watched value: its text under the given group and name.
    template <class T>
    static void LogVar(std::string_view group, std::string_view varName, const T& value,
                       engine::Color color = NoColor) {
        if (DebugWindow* window = Window()) window->LogVar(group, varName, DebugText::Of(value), color);
    }
    /// In the default group.
    template <class T>
    static void LogVar(std::string_view varName, const T& value) {
        LogVar("", varName, value);
    }
    /// The value's text as the name, with an empty value, in the default group.
    template <class T>
    static void LogVar(const T& value) {
        if (DebugWindow* window = Window()) window->LogVar("", DebugText::Of(value), "", NoColor);
    }

    template <class T>
    static void Log(const T& line, engine::Color color = NoColor) {
        if (DebugWindow* window = Window()) window->Log(DebugText::Of(line), color);
    }

    static void ClearAll();
    static void ClearAllLines();
    static void ClearAllVars();
    static void ClearVars(std::string_view group);
    static void ClearVar(std::string_view varName);
    static void ClearVar(std::string_view group, std::string_view varName);

    /// The window it feeds, made on the console's object at the first request from the main thread; null when
    /// asked from another thread before it exists.
    DebugWindow* main();

    void OnWake() override;
    void OnFrame() override;

private:
    REFLECT_FRIEND(DebugConsole);

    /// The registered console's window, or null.
    static DebugWindow* Window();

    engine::Ref<DebugWindow> _main;
};

} // namespace octolane
