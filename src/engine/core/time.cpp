/*
 * Keeps a run's clocks and derives scaled time from the unscaled frame time it is handed.
 * BeginFrame advances both, DueSteps counts the fixed steps that fit between stepElapsed and
 * elapsed, and BeginPhysicsStep and EndPhysicsStep bracket a step, showing the step's time and
 * then restoring the frame's. Call DueSteps outside that bracket, because inside it elapsed holds
 * step time.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/run.h"

namespace engine {
namespace {

struct Clocks {
    double delta = 0;
    double elapsed = 0;
    double unscaledDelta = 0;
    double unscaledElapsed = 0;
    double fixedDelta = Time::DefaultFixedDelta;
    double scale = 1;
    uint64_t frameCount = 0;
    int targetFrameRate = -1;
    double stepElapsed = 0; ///< Scaled time up to which physics has run.
    double frameDelta = 0;  ///< The frame's delta, kept while a step shows its own.
    double frameElapsed = 0;
    Clock* realClock = nullptr;
    double realStart = 0;
};

RunLocal<Clocks> clocks;

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

double Time::Delta() { return clocks->delta; }
double Time::Elapsed() { return clocks->elapsed; }
double Time::UnscaledDelta() { return clocks->unscaledDelta; }
double Time::UnscaledElapsed() { return clocks->unscaledElapsed; }
double Time::RealSinceStart() {
    Clocks& c = *clocks;
    return c.realClock ? c.realClock->Now() - c.realStart : c.unscaledElapsed;
}
double Time::FixedDelta() { return clocks->fixedDelta; }
// The floor keeps the division in DueSteps away from zero.
void Time::SetFixedDelta(double seconds) { clocks->fixedDelta = std::max(seconds, 1e-4); }
double Time::Scale() { return clocks->scale; }
void Time::SetScale(double scale) { clocks->scale = std::max(scale, 0.0); }
uint64_t Time::FrameCount() { return clocks->frameCount; }
int Time::TargetFrameRate() { return clocks->targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { clocks->targetFrameRate = framesPerSecond; }

double RealClock::Now() { return SteadySeconds(); }

void RealClock::SleepUntil(double seconds) {
    double wait = seconds - SteadySeconds();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void TimeControl::Reset() { clocks.Get() = Clocks{}; }

// The clock is borrowed, not owned, so it must outlive its use here. Null makes RealSinceStart
// fall back to unscaledElapsed, and Reset drops the clock too.
void TimeControl::SetRealClock(Clock* clock) {
    clocks->realClock = clock;
    if (clock) clocks->realStart = clock->Now();
}

void TimeControl::BeginFrame(double unscaledDelta) {
    Clocks& c = *clocks;
    // A stall of 2 s counts as 1/3 s, so unscaledElapsed can fall behind the real clock.
    unscaledDelta = std::clamp(unscaledDelta, 0.0, Time::MaximumDelta);
    ++c.frameCount;
    c.unscaledDelta = unscaledDelta;
    c.unscaledElapsed += unscaledDelta;
    c.delta = unscaledDelta * c.scale;
    c.elapsed += c.delta;
    c.frameDelta = c.delta;
    c.frameElapsed = c.elapsed;
}

int TimeControl::DueSteps() {
    Clocks& c = *clocks;
    if (c.scale <= 0) return 0;
    // A small tolerance keeps a frame of exactly one step from losing it to rounding.
    double due = (c.elapsed - c.stepElapsed) / c.fixedDelta + 1e-6;
    // With elapsed 0.05, stepElapsed 0 and a step of 0.02, due is 2.5 and two steps run;
    // stepElapsed then stands at 0.04 and the remaining 0.01 carries over.
    return due < 1 ? 0 : static_cast<int>(due);
}

void TimeControl::BeginPhysicsStep() {
    Clocks& c = *clocks;
    c.stepElapsed += c.fixedDelta;
    c.delta = c.fixedDelta;
    c.elapsed = c.stepElapsed;
}

void TimeControl::EndPhysicsStep() {
    Clocks& c = *clocks;
    c.delta = c.frameDelta;
    c.elapsed = c.frameElapsed;
}

} // namespace engine
