#include "engine/core/frame_loop.h"

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"

namespace engine {

void FrameLoop::Step(double unscaledDelta) {
    TimeControl::BeginFrame(unscaledDelta);
    InputFeed::BeginFrame();
    SceneLoading::Advance();
    World::BeginFrame();
    for (int steps = TimeControl::DueSteps(); steps > 0; --steps) {
        TimeControl::BeginPhysicsStep();
        World::PhysicsStep();
        TimeControl::EndPhysicsStep();
    }
    World::RunStage(Stage::Input);
    World::FrameCallbacks();
    RoutineScheduler::ResumeFrameWaits();
    World::RunStage(Stage::Animation);
    World::LateFrameCallbacks();
    World::RunStage(Stage::Cameras);
    World::EndFrame();
    World::RunStage(Stage::Draw);
    RoutineScheduler::ResumeEndOfFrameWaits();
    World::EndFrame();
    SceneLoading::EndOfFrame();
    World::ReleaseGraveyard();
}

} // namespace engine
