/*
 * Plays a recorded stream back as the game's input source. Starting installs the player as the
 * InputSync override and resets a clock; each frame then plays the record frames that clock has
 * reached. Positions apply at once, while button and key changes pass through queues into the
 * current state, which is compared with a copy from the frame before to answer the down and up
 * queries. Sync points shift the clock to keep the record in step with the game. Reaching the end
 * of the stream clears isPlaying but leaves the override installed until the player is stopped,
 * disabled or destroyed.
 */
#include "input/replay/input_player.h"

#include <fmt/format.h>

#include "app/scheduling/execution_order.h"
#include "app/singletons/singleton_helper.h"
#include "diagnostics/console/debug_console.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "input/source/input_sync.h"

namespace octolane {

REFLECT(InputPlayer, engine::PointerInput) {
    FIELDS(record, autoStopPlayAtStreamEnd, preferWidthOverHeight, constantFramerate, targetFramerate,
           dontDestroyOnLoad, isDebugActive, isDebugLogFrames, playAtStart, startPlaybackKey, stopPlaybackKey,
           exitOnPlaybackStop, displayGUI);
    ExecutionOrderAttribute::Mark(type, -10000);
}

namespace {

constexpr int PlatformFrameRate = -1;

// The comma expression registers the probe during static initialisation; the bool exists only to
// give that call a place to run. The probe follows isPlaying, so it reports false after an
// automatic stop even while the override is still installed.
const bool playbackProbeSet = (InputSync::SetPlaybackProbe([] {
                                   InputPlayer* player = InputPlayer::Instance->Get();
                                   return player && player->IsActiveAndEnabled() && player->isPlaying;
                               }),
                               true);

bool IsButton(int button) { return button >= 0 && button < InputPlayer::ButtonCount; }

} // namespace

float InputPlayer::elapsedTime() const {
    // With the game at 12 s, a start at 10 s and a shift of 0.5, the playback clock reads 2.5 s.
    return static_cast<float>(engine::Time::Elapsed()) - timeAtStart + timeIncrementToResync;
}

void InputPlayer::StartPlaying(InputRecord& inputRecord) {
    record = inputRecord;
    StartPlaying();
}

void InputPlayer::StartPlaying() {
    if (isPlaying) {
        engine::Log::Warning("Playing has already been started.", this);
        return;
    }
    if (!record) {
        engine::Log::Warning("There is no record to play.", this);
        return;
    }
    record->ReadStoredFrames();
    timeAtStart = 0;
    // Both cursors and the shift go back to the start, so the same record can be played again from
    // its beginning.
    frameIndex = syncPointIndex = 0;
    timeIncrementToResync = 0;
    InputSync::SetInputOverride(this);
    isPlaying = true;
    if (constantFramerate) engine::Time::SetTargetFrameRate(targetFramerate);
    timeAtStart = static_cast<float>(engine::Time::Elapsed());
    // Raised last, so listeners find the player already playing, with its clock started.
    OnStartPlaying->Raise();
}

void InputPlayer::StopPlaying() {
    // This check only logs. The steps below run in any case, so the override is released and
    // OnStopPlaying raised even when nothing was playing.
    if (!isPlaying) engine::Log::Error("This player is not playing.", this);
    ReleaseOverride();
    // ReleaseOverride returns early when another source is installed, so the frame rate is given
    // back here as well.
    if (constantFramerate) engine::Time::SetTargetFrameRate(PlatformFrameRate);
    isPlaying = false;
    OnStopPlaying->Raise();
}

// The player has two base classes, so the cast picks its IInput part; that is the address
// InputSync hands out.
bool InputPlayer::IsCurrentOverride() { return &InputSync::Input() == static_cast<IInput*>(this); }

// Another source that refused this player's install stays where it is.
void InputPlayer::ReleaseOverride() {
    if (!IsCurrentOverride()) return;
    InputSync::SetInputOverride(nullptr);
    if (constantFramerate) engine::Time::SetTargetFrameRate(PlatformFrameRate);
}

bool InputPlayer::TrySynchronizeToPoint(std::string_view name, std::string& userData) {
    userData.clear();
    // Returns with userData already emptied, so the caller never sees data from an earlier point.
    if (!record || !isPlaying || syncPointIndex >= static_cast<int>(record->syncPoints.size())) return false;
    const InputRecordSyncPoint& point = record->syncPoints[static_cast<size_t>(syncPointIndex)];
    // A differing name is only logged: points are matched by order, and this one is still used and
    // counted.
    if (point.name != name)
        engine::Log::Error(fmt::format("The record sync point #{} has a different name ('{}') than the one requested "
                                       "now ('{}')",
                                       syncPointIndex, point.name, name),
                           this);
    float before = elapsedTime();
    // Replaces the earlier shift so that elapsedTime() equals the point's time. With a start at 10
    // s, the game at 14 s and a point at 5.5 s, the shift becomes 5.5 - 4 = 1.5. A forward jump
    // makes the frames in between due together in the next OnFrame; a backward one holds later
    // frames back.
    timeIncrementToResync = point.time - (static_cast<float>(engine::Time::Elapsed()) - timeAtStart);
    userData = point.userData;
    if (isDebugActive) {
        DebugConsole::LogVar(
            name, "Sync point time shift",
            fmt::format("#{}: {:.3f} - (acc) {:.3f}", syncPointIndex, elapsedTime() - before, timeIncrementToResync));
        DebugConsole::LogVar(name, "Sync point data", fmt::format("#{}: {}", syncPointIndex, userData));
    }
    ++syncPointIndex;
    return true;
}

// Needs a record. For a 200x100 record on a 100x100 screen, fitting by height gives a width of
// 200, so x = 100 maps to 0.5 * 200 - 50 = 50 and x = 0 to -50, off the screen. Fitting by width
// gives a height of 50, so y = 0 maps to 25 and y = 100 to 75.
engine::Vector2 InputPlayer::ScaledPosition(engine::Vector2 position) const {
    float w = static_cast<float>(record->screenWidth), h = static_cast<float>(record->screenHeight);
    float screenW = static_cast<float>(engine::Screen::Width()), screenH = static_cast<float>(engine::Screen::Height());
    // A record that names no screen size cannot be fitted; its positions are taken as they are.
    if ((w == screenW && h == screenH) || w <= 0 || h <= 0) return position;
    engine::Vector2 normalised{position.x / w, position.y / h};
    float fittedW = screenW, fittedH = screenH;
    if (w / h != screenW / screenH) {
        if (preferWidthOverHeight)
            fittedH = screenW / (w / h);
        else
            fittedW = (w / h) * screenH;
    }
    engine::Vector2 fitted{fittedW * normalised.x, fittedH * normalised.y};
    if (fittedW != screenW) fitted.x += (screenW - fittedW) * 0.5f;
    if (fittedH != screenH) fitted.y += (screenH - fittedH) * 0.5f;
    return fitted;
}

bool InputPlayer::GetKey(engine::KeyCode key) const { return _keyStates.contains(key); }
// Down means held now but not in the previous copy, up the reverse; both last until OnFrame
// refreshes that copy.
bool InputPlayer::GetKeyDown(engine::KeyCode key) const {
    return _keyStates.contains(key) && !_previousKeyStates.contains(key);
}
bool InputPlayer::GetKeyUp(engine::KeyCode key) const {
    return !_keyStates.contains(key) && _previousKeyStates.contains(key);
}

// The range check comes first because at() throws outside the array; an unknown button simply
// counts as not held.
bool InputPlayer::GetMouseButton(int button) const { return IsButton(button) && _mouseButton.at(button); }
bool InputPlayer::GetMouseButtonDown(int button) const {
    return IsButton(button) && _mouseButton.at(button) && !_previousMouseButton.at(button);
}
bool InputPlayer::GetMouseButtonUp(int button) const {
    return IsButton(button) && !_mouseButton.at(button) && _previousMouseButton.at(button);
}

void InputPlayer::OnWake() {
    if (!SingletonHelper::AssignSingletonInstance(*this, *Instance)) return;
    if (!dontDestroyOnLoad) return;
    GetTransform().SetParent(nullptr);
    engine::World::KeepAcrossLoads(Object());
}

// Frames that have come due play at once, but at most one button change and one key change take effect a frame,
// so that a press and a release recorded close together are each seen for a frame. Changes still queued when the
// stream ends play out in the frames after it.
void InputPlayer::OnFrame() {
    bool streaming = isPlaying && record && frameIndex < static_cast<int>(record->frames.size());
    // Work remains after the stream while a change is queued or a previous copy is out of date.
    // Without the latter, the last release would be reported as an up event in every later frame.
    bool settled =
        mbsQueue.empty() && ksQueue.empty() && !_isPreviousMouseButtonObsolete && !_isPreviousKeyStatesObsolete;
    if (!streaming && settled) return;
    // The copy must be refreshed before the next change is applied. If a press and a release fall
    // due together, the first frame applies the press and reports down, the second copies it,
    // applies the release and reports up, and the third copies again and reports neither.
    if (_isPreviousMouseButtonObsolete) {
        _previousMouseButton = _mouseButton;
        _isPreviousMouseButtonObsolete = false;
    }
    if (_isPreviousKeyStatesObsolete) {
        _previousKeyStates = _keyStates;
        _isPreviousKeyStatesObsolete = false;
    }
    if (streaming) {
        const std::vector<InputFrame>& frames = record->frames;
        // A slow game frame can cover several record frames; all that are due play now, in order.
        while (frameIndex < static_cast<int>(frames.size()) &&
               frames[static_cast<size_t>(frameIndex)].time <= elapsedTime()) {
            PlayFrame(frames[static_cast<size_t>(frameIndex)]);
            ++frameIndex;
        }
        if (frameIndex >= static_cast<int>(frames.size()) && autoStopPlayAtStreamEnd) isPlaying = false;
    }
    ApplyQueuedChanges();
}

void InputPlayer::PlayFrame(const InputFrame& frame) {
    // Of several positions due in one game frame the last wins, whereas button and key changes are
    // kept one by one. States of other classes, such as AxisState, end in the warning.
    for (const std::shared_ptr<InputState>& state : frame.states) {
        if (auto* position = dynamic_cast<const PositionState*>(state.get()))
            _mousePosition = ScaledPosition(position->position);
        else if (auto* button = dynamic_cast<const MouseButtonState*>(state.get()))
            mbsQueue.push_back(*button);
        else if (auto* key = dynamic_cast<const KeyState*>(state.get()))
            ksQueue.push_back(*key);
        else
            engine::Log::Warning(fmt::format("Unknown state '{}' in frame #{}", state->name, frameIndex), this);
    }
    if (isDebugLogFrames)
        engine::Log::Info(fmt::format("{} @{} #{}", frame.time, engine::Time::Elapsed(), engine::Time::FrameCount()),
                          this);
    // Listeners run before ApplyQueuedChanges, so the button and key queries don't yet reflect
    // this frame's changes.
    OnFramePlayed.Raise(frame);
}

void InputPlayer::ApplyQueuedChanges() {
    if (!mbsQueue.empty()) {
        MouseButtonState change = mbsQueue.front();
        mbsQueue.pop_front();
        // Buttons beyond the three the player holds are not part of its state.
        if (IsButton(change.button)) _mouseButton.at(change.button) = change.isDown;
        _isPreviousMouseButtonObsolete = true;
    }
    if (!ksQueue.empty()) {
        KeyState change = ksQueue.front();
        ksQueue.pop_front();
        // A repeated down or up leaves the set as it is, so it causes no second down or up event.
        if (change.isDown)
            _keyStates.insert(change.key);
        else
            _keyStates.erase(change.key);
        _isPreviousKeyStatesObsolete = true;
    }
}

// After an automatic stop isPlaying is already false, yet the override may still be this player's;
// it is then released without raising OnStopPlaying.
void InputPlayer::OnDisable() {
    if (isPlaying)
        StopPlaying();
    else
        ReleaseOverride();
}

void InputPlayer::OnDestroy() {
    // InputSync must not go on pointing at a destroyed player.
    ReleaseOverride();
    // Another player may hold the instance; it is cleared only when it is this one.
    if (Instance->Get() == this) *Instance = {};
}

} // namespace octolane
