#pragma once

#include <cstdint>

namespace engine {

/// The engine's clocks, as a frame sees them. Inside a physics step, the delta and the elapsed time are the step's.
/// Its state belongs to a run.
class Time {
public:
    /// Scaled seconds since the last frame (or the step length inside a physics step).
    static double Delta();
    /// Scaled seconds since the run began (or up to the current step inside a physics step).
    static double Elapsed();
    static double UnscaledDelta();
    static double UnscaledElapsed();
    /// Real seconds since the run began, read from the clock now.
    static double RealSinceStart();

    static double FixedDelta();
    static void SetFixedDelta(double seconds);

    /// 1 is real time; 0 stops physics steps and scaled waits while frames go on.
    static double Scale();
    static void SetScale(double scale);

    /// Counts from 1 for the first frame.
    static uint64_t FrameCount();

    /// Frames a second the loop aims for by sleeping; 0 or less means as fast as it can.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// The longest frame time that is simulated, so that a stall does not replay a long past.
    static constexpr double MaximumDelta = 1.0 / 3.0;
    static constexpr double DefaultFixedDelta = 0.02;
};

/// Where the loop takes the time of each frame from: the wall clock, or a virtual one that tests step by hand.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since some fixed point.
    virtual double Now() = 0;
    /// Waits until the given time; a virtual clock just moves there.
    virtual void SleepUntil(double seconds) = 0;
};

/// The clock of the machine.
class RealClock final : public Clock {
public:
    double Now() override;
    void SleepUntil(double seconds) override;
};

/// A clock that moves only when told to: each frame advances it by one frame of the target rate.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double framesPerSecond = 60) : frameSeconds(1.0 / framesPerSecond) {}
    double Now() override { return now; }
    void SleepUntil(double seconds) override {
        if (seconds > now) now = seconds;
    }
    void Advance(double seconds) { now += seconds; }
    double FrameSeconds() const { return frameSeconds; }

private:
    double now = 0;
    double frameSeconds;
};

/// The frame loop's hold on the clocks.
class TimeControl {
public:
    static void Reset();
    static void BeginFrame(double unscaledDelta);
    static void BeginPhysicsStep();
    static void EndPhysicsStep();
    /// Physics steps that are due in this frame.
    static int DueSteps();
    static void SetRealClock(Clock* clock);
};

} // namespace engine
