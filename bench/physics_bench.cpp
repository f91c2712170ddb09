/*
 * Times rigid-body stepping. Two benchmarks drop the same layout of 500 boxes onto a ground and
 * run 500 steps, one through the engine's scene and components, the other on Bullet directly, so
 * that their times can be set side by side. Both pause the clock while they build the bodies and
 * while they remove them. The third times single steps with one moving ball among a varying number
 * of static boxes.
 */
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>
#include <vector>

#include "engine/core/run.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

constexpr int Steps = 500;
constexpr int Columns = 10, Layers = 5, Rows = 10;
constexpr int HalfColumns = Columns / 2, HalfRows = Rows / 2;
constexpr float Spacing = 1.2f;
constexpr float LowestCentre = 2.0f;
constexpr float StepSeconds = 0.02f;
/// Steps after a load in which start hooks run and the broadphase files the colliders that stay put.
constexpr int SettlingSteps = 100;

/// The boxes' centres: 10×5×10 at 1.2 apart, the lowest 2 above the ground's top.
std::vector<btVector3> Layout() {
    // The halves are whole numbers, so ten columns run from -5 * 1.2 = -6 to 4 * 1.2 = 4.8,
    // slightly off centre. The five layers run from 2 to 6.8.
    std::vector<btVector3> at;
    for (int y = 0; y < Layers; ++y)
        for (int x = 0; x < Columns; ++x)
            for (int z = 0; z < Rows; ++z)
                at.emplace_back(static_cast<float>(x - HalfColumns) * Spacing,
                                LowestCentre + static_cast<float>(y) * Spacing,
                                static_cast<float>(z - HalfRows) * Spacing);
    return at;
}

void Boxes500(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::Run::Begin();
        engine::SceneObject& ground = engine::SceneObject::Create("ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
        for (const btVector3& at : Layout()) {
            engine::SceneObject& box = engine::SceneObject::Create("box");
            box.GetTransform().SetPosition({at.x(), at.y(), at.z()});
            box.AddComponent<engine::BoxCollider>();
            box.AddComponent<engine::Rigidbody>().SetSleepThreshold(0);
        }
        // Building the bodies belongs to loading, as adding them does in the bare run.
        engine::Physics::SyncTransforms();
        state.ResumeTiming();
        for (int i = 0; i < Steps; ++i)
            engine::World::PhysicsStep();
        state.PauseTiming();
        // The pile is taken down with the clock paused, and before the next Begin, so that the
        // following iteration builds its own from nothing.
        engine::World::Teardown();
        engine::World::ReleaseGraveyard();
        engine::Run::Begin();
        state.ResumeTiming();
    }
}

void Boxes500Bare(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        btDefaultCollisionConfiguration configuration;
        btCollisionDispatcher dispatcher(&configuration);
        btDbvtBroadphase broadphase;
        btSequentialImpulseConstraintSolver solver;
        btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
        world.setGravity(btVector3(0, -9.81f, 0));
        // Bullet takes half extents, so these make the same 100 x 1 x 100 ground as in Boxes500.
        // Centred at y = -0.5, it has its top at 0.
        btBoxShape groundShape(btVector3(50, 0.5f, 50));
        // A mass of 0 makes the body static in Bullet.
        btRigidBody ground(0, nullptr, &groundShape);
        ground.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
        // Bullet by default multiplies the frictions of two touching bodies, so contacts here use
        // 0.6 * 0.6 = 0.36.
        ground.setFriction(0.6f);
        world.addRigidBody(&ground);
        btBoxShape boxShape(btVector3(0.5f, 0.5f, 0.5f));
        btVector3 inertia;
        // Fills in the inertia for a mass of 1: a unit cube has (1 + 1) / 12, about 0.167, around
        // each axis.
        boxShape.calculateLocalInertia(1, inertia);
        // The world keeps pointers to the bodies. A deque leaves its elements in place as it grows
        // at the end, where a vector could move them.
        std::deque<btRigidBody> boxes;
        for (const btVector3& at : Layout()) {
            btRigidBody& box = boxes.emplace_back(1, nullptr, &boxShape, inertia);
            box.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
            box.setFriction(0.6f);
            // Keeps Bullet from putting resting boxes to sleep, so the late steps still work on
            // all 500.
            box.setActivationState(DISABLE_DEACTIVATION);
            world.addRigidBody(&box);
        }
        state.ResumeTiming();
        // With 0 substeps allowed, Bullet advances by exactly the time passed in, one step a call,
        // instead of saving time up. The 500 calls simulate 10 seconds.
        for (int i = 0; i < Steps; ++i)
            world.stepSimulation(StepSeconds, 0, StepSeconds);
        state.PauseTiming();
        // The bodies are declared after the world and so are destroyed before it. They have to
        // leave it first, or its destructor would reach bodies that are gone.
        for (btRigidBody& box : boxes)
            world.removeRigidBody(&box);
        world.removeRigidBody(&ground);
        state.ResumeTiming();
    }
}

/// One step of the timed loop, apart from the settling steps, so that a profiler can count it alone.
[[gnu::noinline]] void TimedStep() { engine::World::PhysicsStep(); }

/// One falling ball among the given number of static boxes far from it: what a step costs as the level grows, once the
/// level has settled after its load.
void StepAmongStatics(benchmark::State& state) {
    engine::Run::Begin();
    constexpr int BlocksARow = 50;
    constexpr float BlockPitch = 3;
    for (int i = 0; i < state.range(0); ++i) {
        engine::SceneObject& block = engine::SceneObject::Create("block");
        // Rows fill along x and stack up along z: block 120 is in row 2, column 20, at x = 60 and
        // z = 56.
        int row = i / BlocksARow;
        block.GetTransform().SetPosition(
            {static_cast<float>(i % BlocksARow) * BlockPitch, 0, 50.0f + static_cast<float>(row) * BlockPitch});
        block.AddComponent<engine::BoxCollider>();
    }
    engine::SceneObject& ball = engine::SceneObject::Create("ball");
    ball.AddComponent<engine::SphereCollider>();
    ball.AddComponent<engine::Rigidbody>().SetSleepThreshold(0);
    for (int i = 0; i < SettlingSteps; ++i)
        engine::World::PhysicsStep();
    for (auto _ : state)
        TimedStep();
    engine::World::Teardown();
    engine::World::ReleaseGraveyard();
    engine::Run::Begin();
}

} // namespace

// The run with no blocks is the baseline; what the run with 2000 takes beyond it is the cost the
// static boxes add to a step.
BENCHMARK(StepAmongStatics)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Boxes500Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(Boxes500)->Unit(benchmark::kMillisecond);
