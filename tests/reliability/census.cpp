#include "reliability/census.h"

#include <malloc.h>

#include <filesystem>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/core/engine_object.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/host.h"
#include "engine/render/pipeline/graphics.h"
#include "engine/tweening/tween_engine.h"

namespace octolane::testing {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OCTOLANE_HEAP_UNKNOWN 1
#endif
#endif

int64_t HeapBytesInUse() {
#ifdef OCTOLANE_HEAP_UNKNOWN
    return 0;
#else
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
}

} // namespace

Census Census::Take() {
    // The renderer frees what the frames in flight still read only once they are drawn: without waiting for them,
    // the heap holds one frame or three of those depending on how far the rasteriser has got.
    engine::Graphics::Finish();
    // A body made since the last physics step joins the simulation at the next sync, and a level's first frames may
    // hold no step: without a sync, its bodies are counted on one load and not on the next.
    engine::Physics::SyncTransforms();
    Census census;
    census.engineObjects = static_cast<int64_t>(engine::ObjectTable::LiveCount());
    census.bodies = engine::PhysicsWorld::BodyCount();
    census.simulationObjects = engine::PhysicsWorld::SimulationObjectCount();
    census.tweens = static_cast<int64_t>(engine::TweenEngine::LiveCount());
    census.routines = static_cast<int64_t>(engine::RoutineScheduler::RunningCount());
    census.subscriptions = engine::Subscriptions::LiveCount();
    census.gpuObjects = engine::Graphics::LiveGpuObjects();
    census.heapBytes = HeapBytesInUse();
    return census;
}

std::vector<std::pair<std::string, int64_t>> Census::Figures() const {
    return {{"engine objects", engineObjects},
            {"bodies", bodies},
            {"simulation objects", simulationObjects},
            {"tweens", tweens},
            {"routines", routines},
            {"subscriptions", subscriptions},
            {"GPU objects", gpuObjects},
            {"heap bytes", heapBytes}};
}

std::string Census::Describe() const {
    std::string text;
    for (const auto& [name, value] : Figures())
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", value, name);
    return text;
}

} // namespace octolane::testing
