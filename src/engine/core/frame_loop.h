#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

/// The stages of a frame, in the order in which FrameLoop::Step runs them.
enum class FrameStage : uint8_t {
    Begin,       ///< Queued input takes effect, scene loads move on, due components start.
    Physics,     ///< The physics steps that are due: step callbacks, simulation, contacts, step routines.
    Input,       ///< Input and UI events.
    Frame,       ///< Frame callbacks.
    Routines,    ///< Routines waiting for a frame, for seconds or for a condition.
    Animation,   ///< Animation.
    Late,        ///< Late callbacks.
    Cameras,     ///< Virtual cameras.
    Destruction, ///< What was destroyed during the frame.
    Draw,        ///< Drawing.
    End,         ///< Routines waiting for the end of the frame, what they destroyed, a replacing load, memory release.
};

inline constexpr size_t FrameStageCount = static_cast<size_t>(FrameStage::End) + 1;

/// How long each stage of one frame took, in seconds of processor time of the thread that ran the frame: time that
/// the core spends on other work, or that the thread spends waiting, does not count.
struct FrameLaps {
    std::array<double, FrameStageCount> seconds{};
    int physicsSteps = 0; ///< The steps that the physics lap holds.

    double operator[](FrameStage stage) const { return seconds[static_cast<size_t>(stage)]; }
    /// The whole frame, from the start of its first stage to the end of its last.
    double Total() const;
};

/// One frame of the engine, stage by stage, as FrameStage lists them.
class FrameLoop {
public:
    /// Runs one frame that lasted the given real seconds (capped at Time::MaximumDelta).
    static void Step(double unscaledDelta);

    /// Times the stages of the frames to come, or stops. A run begins with laps off, and then a frame pays nothing
    /// for them; kept, a frame reads the thread's clock once a stage and allocates nothing.
    static void KeepLaps(bool keep);
    static bool LapsKept();
    /// The laps of the last frame run while they were kept; all zero until then.
    static const FrameLaps& LastLaps();

    /// The stage's name, one lower-case word.
    static std::string_view StageName(FrameStage stage);
};

} // namespace engine
