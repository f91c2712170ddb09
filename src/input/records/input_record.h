#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "input/records/input_frame.h"

namespace octolane {

/// A named moment of a recording, at which a replay resynchronises its clock with the game.
struct InputRecordSyncPoint {
    float time = 0; ///< Seconds since the start of the recording.
    std::string name;
    std::string userData; ///< A JSON object that game code reads back into a value of its own.
};

/// A recorded input stream: the screen it was made on, the input changes in time order and the named moments.
class InputRecord : public engine::Asset {
public:
    int32_t screenWidth = 0;  ///< Pixels.
    int32_t screenHeight = 0; ///< Pixels.
    std::vector<InputFrame> frames;
    std::vector<InputRecordSyncPoint> syncPoints;

    /// A new, empty record owned by the engine, for tools and tests that build one in code.
    static InputRecord& Create(std::string_view name = "InputRecord");

    /// Takes the current screen size and empties both lists.
    void Initialize();
    /// Takes the other record's sizes and lists.
    void CopyFrom(const InputRecord& ir);

    /// Rebuilds the states of every frame whose stored strings have not been read since it was loaded. A data asset
    /// gets no call after its fields are read, so the player asks for this before it plays.
    void ReadStoredFrames();
    /// Rebuilds every frame's stored strings, before the record is written.
    void OnBeforeStore();
};

} // namespace octolane
