/*
 * Tells whether the sampled input has a button held or its pointer displaced, by asking the object
 * in input, which must be set before either query.
 */
#include "input/replay/input_recorder.h"

#include "app/scheduling/execution_order.h"

namespace octolane {

REFLECT(InputRecorder, engine::PointerInput) {
    FIELDS(input, isDirty, recordAtStart, startRecordKey, stopRecordKey, exitOnRecordStop, record, forceSaveAsset,
           constantFramerate, targetFramerate, dontDestroyOnLoad, displayGUI, isDebugActive, isDebugLogFrames);
    ExecutionOrderAttribute::Mark(type, -10000);
}

namespace {
constexpr int SampledButtons = 3;
}

bool InputRecorder::mouseButtonIsPressed() const {
    for (int button = 0; button < SampledButtons; ++button)
        if (input->GetMouseButton(button)) return true;
    return false;
}

// An exact comparison that doesn't update previousMousePosition, so the answer stays true until
// that field is changed elsewhere.
bool InputRecorder::mouseIsMoved() const { return input->MousePosition() != previousMousePosition; }

void InputRecorder::OnDestroy() {
    if (Instance->Get() == this) *Instance = {};
}

} // namespace octolane
