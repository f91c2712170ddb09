#pragma once

namespace engine {

enum class TweenState { Running = 0, Paused = 1, Complete = 2, Destroyed = 3 };

/// How the iterations of a looping tween follow one another.
enum class TweenLoopType {
    Loop = 0,     ///< Each iteration starts again from the beginning.
    PingPong = 1, ///< Every second iteration runs backwards.
};

/// The clock that advances a tween.
enum class TweenUpdateType {
    Update = 0,                     ///< Once per frame, in scaled time.
    LateUpdate = 1,                 ///< After all frame callbacks, in scaled time.
    FixedUpdate = 2,                ///< Each physics step.
    TimeScaleIndependentUpdate = 3, ///< Once per frame in real elapsed time; runs on at a time scale of 0.
};

inline constexpr int TweenUpdateTypeCount = 4;

} // namespace engine
