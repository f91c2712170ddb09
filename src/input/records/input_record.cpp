/*
 * Holds a recording and passes storing and loading on to its frames: OnBeforeStore must run before
 * writing, and ReadStoredFrames before the states are used.
 */
#include "input/records/input_record.h"

#include <memory>

#include "engine/render/resources/asset_pool.h"
#include "engine/render/window/window.h"

namespace octolane {

REFLECT_STRUCT(InputRecordSyncPoint) { FIELDS(time, name, userData); }
REFLECT(InputRecord, engine::Asset) { FIELDS(screenWidth, screenHeight, frames, syncPoints); }

InputRecord& InputRecord::Create(std::string_view name) {
    InputRecord& record = engine::AssetPool::Adopt(std::make_unique<InputRecord>());
    record.SetName(name);
    return record;
}

void InputRecord::Initialize() {
    screenWidth = engine::Screen::Width();
    screenHeight = engine::Screen::Height();
    frames.clear();
    syncPoints.clear();
}

void InputRecord::CopyFrom(const InputRecord& ir) {
    screenWidth = ir.screenWidth;
    screenHeight = ir.screenHeight;
    // Frames hold shared pointers, so both records refer to the same state objects after the copy.
    frames = ir.frames;
    syncPoints = ir.syncPoints;
}

void InputRecord::ReadStoredFrames() {
    // Frames already read have no stored strings and are passed over, which keeps their states on
    // a repeated call.
    for (InputFrame& frame : frames)
        if (!frame.statesData.empty()) frame.OnAfterLoad();
}

void InputRecord::OnBeforeStore() {
    for (InputFrame& frame : frames)
        frame.OnBeforeStore();
}

} // namespace octolane
