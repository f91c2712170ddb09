#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "engine/input/key_code.h"
#include "engine/ui/events/pointer_input.h"
#include "input/records/input_record.h"

namespace octolane {

/// The recorder's settings. Recording is done by the tools, not at run time: the component only answers whether the
/// input it would sample is pressed or moving.
class InputRecorder : public engine::PointerInput {
public:
    static inline engine::RunLocal<engine::Ref<InputRecorder>> Instance; ///< Never set at run time.
    static bool InstanceCreated() { return static_cast<bool>(*Instance); }

    engine::Ref<engine::PointerInput> input; ///< The base input to sample.
    bool isDirty = false;
    bool recordAtStart = false;
    engine::KeyCode startRecordKey = engine::KeyCode::F11;
    engine::KeyCode stopRecordKey = engine::KeyCode::Escape;
    bool exitOnRecordStop = false;
    engine::Ref<InputRecord> record;
    bool forceSaveAsset = false;
    bool constantFramerate = false;
    int targetFramerate = 30; ///< Frames a second.
    bool dontDestroyOnLoad = false;
    bool displayGUI = true;
    bool isDebugActive = false;
    bool isDebugLogFrames = false;
    bool isRecording = false;
    engine::Vector2 previousMousePosition; ///< Pixels.
    float timeAtStart = 0;                 ///< Seconds.
    std::vector<std::shared_ptr<InputState>> previousStates;
    std::vector<std::shared_ptr<InputState>> currentStates;
    std::vector<std::string> customEvents;
    engine::Ref<InputRecord> workRecord;

    /// Any of buttons 0 to 2 held on the sampled input.
    bool mouseButtonIsPressed() const;
    /// The sampled input's pointer has moved from previousMousePosition.
    bool mouseIsMoved() const;

    void OnDestroy() override;
};

} // namespace octolane
