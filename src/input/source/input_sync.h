#pragma once

#include "input/source/default_input.h"
#include "input/source/input_source.h"

namespace engine {
class InputModule;
class PointerInput;
} // namespace engine

namespace octolane {

/// The one place the system reads keys, buttons and the pointer from: the live device, or an installed override such
/// as a replay. The UI's input module is handed the same override, so that the UI and the game see one source.
namespace InputSync {

/// The override when one is installed, else the live source. Ask anew each time; nobody keeps the result.
IInput& Input();
/// The live source, made on first use and kept for the run.
DefaultInput& GetDefaultInput();
/// The base input object that the current UI input module reads; nullptr, with an error, when there is no module.
engine::PointerInput* EngineBaseInput();
/// Whether a replay is running.
bool IsPlaying();
/// Recording is not part of the run time.
constexpr bool IsRecording() { return false; }

/// Installs an engine object as the override, or removes the override with nullptr. A second override is refused
/// until the first is removed.
void SetInputOverride(IInput* inputOverride);
/// The canvas UI's input module, kept while it lives; nullptr, with an error, when there is none.
engine::InputModule* GetInputModule();

/// Lets the replay answer IsPlaying, from a layer that this one cannot see.
void SetPlaybackProbe(bool (*isPlaying)());

} // namespace InputSync
} // namespace octolane
