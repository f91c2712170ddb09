#pragma once

#include <array>
#include <deque>
#include <set>
#include <string>
#include <string_view>

#include "engine/content/json.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "engine/ui/events/pointer_input.h"
#include "input/records/input_record.h"
#include "input/source/input_source.h"

namespace octolane {

/// Replays a recorded input stream into the game and the UI: while it plays it is the input source of InputSync and
/// of the UI's input module. Its step comes before other components', so a frame's replayed input is in place before
/// anything reads it.
class InputPlayer : public engine::PointerInput, public IInput {
public:
    static constexpr int ButtonCount = 3;

    static inline engine::RunLocal<engine::Ref<InputPlayer>> Instance;
    static bool InstanceCreated() { return static_cast<bool>(*Instance); }
    static inline engine::RunLocal<engine::Event<>> OnStartPlaying;
    /// Raised by StopPlaying only, not at the stream's end.
    static inline engine::RunLocal<engine::Event<>> OnStopPlaying;

    engine::Ref<InputRecord> record;
    bool autoStopPlayAtStreamEnd = true; ///< Clears isPlaying once the last frame has been played.
    bool preferWidthOverHeight = false;  ///< Fits a record of another aspect by the full width rather than height.
    bool constantFramerate = false;      ///< Forces the target frame rate while playing.
    int targetFramerate = 30;            ///< Frames a second.
    bool dontDestroyOnLoad = false;
    bool isDebugActive = false;
    bool isDebugLogFrames = false; ///< Logs each played frame.
    // Settings of the recording tools, which nothing reads at run time.
    bool playAtStart = false;
    engine::KeyCode startPlaybackKey = engine::KeyCode::F5;
    engine::KeyCode stopPlaybackKey = engine::KeyCode::Escape;
    bool exitOnPlaybackStop = false;
    bool displayGUI = true;

    engine::Event<const InputFrame&> OnFramePlayed;

    bool isPlaying = false;
    float timeAtStart = 0;           ///< Game seconds when playback started.
    int frameIndex = 0;              ///< Next frame of the record to play.
    int syncPointIndex = 0;          ///< Next sync point of the record.
    float timeIncrementToResync = 0; ///< Seconds added to the playback clock by the last sync.

    int SyncPointCount() const { return syncPointIndex; }
    /// The playback clock: game seconds since the start, shifted by the syncs.
    float elapsedTime() const;

    void StartPlaying(InputRecord& inputRecord);
    void StartPlaying();
    void StopPlaying();

    /// Jumps the playback clock to the next sync point of the record, at the moment of the game that matches it;
    /// false, with no data, when there is none left or nothing plays.
    bool TrySynchronizeToPoint(std::string_view name, std::string& userData);
    template <class T>
    bool TrySynchronizeToPoint(std::string_view name, T& userData) {
        std::string text;
        userData = T{};
        if (!TrySynchronizeToPoint(name, text)) return false;
        engine::Json::Read(text, userData);
        return true;
    }

    /// A recorded position fitted into the current screen, keeping the record's aspect and centred on the other axis.
    engine::Vector2 ScaledPosition(engine::Vector2 position) const;

    // The replayed state, whether or not playback is running. Only buttons 0 to 2 exist.
    bool GetKey(engine::KeyCode key) const override;
    bool GetKeyDown(engine::KeyCode key) const override;
    bool GetKeyUp(engine::KeyCode key) const override;
    bool GetMouseButton(int button) const override;
    bool GetMouseButtonDown(int button) const override;
    bool GetMouseButtonUp(int button) const override;
    engine::Vector2 mousePosition() const override { return _mousePosition; }
    engine::Vector2 MousePosition() const override { return _mousePosition; }
    int TouchCount() const override { return 0; }
    engine::PointerInput* GetAsBaseInput() override { return this; }

    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    REFLECT_FRIEND(InputPlayer);

    void PlayFrame(const InputFrame& frame);
    void ApplyQueuedChanges();
    bool IsCurrentOverride();
    /// Removes the override when it is this player's, and lets the frame rate go.
    void ReleaseOverride();

    std::array<bool, ButtonCount> _mouseButton{};
    std::array<bool, ButtonCount> _previousMouseButton{};
    bool _isPreviousMouseButtonObsolete = false;
    engine::Vector2 _mousePosition; ///< Pixels.
    std::set<engine::KeyCode> _keyStates;
    std::set<engine::KeyCode> _previousKeyStates;
    bool _isPreviousKeyStatesObsolete = false;
    std::deque<MouseButtonState> mbsQueue;
    std::deque<KeyState> ksQueue;
};

} // namespace octolane
