/*
 * Measures the real time of one rendered frame showing a lit grid of 1,000 cubes. The window and
 * scene are set up before timing, followed by one untimed step; each timed iteration then steps
 * the frame loop once and waits for the graphics work. The statistics are copied into counters
 * before the world and the window are taken down.
 */
#include <benchmark/benchmark.h>

#include "engine/core/frame_loop.h"
#include "engine/core/run.h"
#include "engine/render/pipeline/graphics.h"
#include "engine/render/primitives/primitives.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int Side = 10;        ///< Cubes along each axis.
constexpr float Spacing = 2.0f; ///< World units between cube centres.

/// 1,000 separate lit unit cubes in view, one 2048 shadow map, no multisampling, 540 x 960, frame finished.
void Cubes1000(benchmark::State& state) {
    Run::Begin();
    if (!Window::Open({.width = 540, .height = 960, .mode = WindowMode::Offscreen, .multisampling = 0})) {
        state.SkipWithError("no offscreen context");
        return;
    }
    Mesh& cube = Mesh::Create("Cube");
    Primitives::Box(cube);
    Material& material = Material::Create("Standard");
    material.SetColor({0.9f, 0.6f, 0.2f, 1});
    for (int x = 0; x < Side; ++x)
        for (int y = 0; y < Side; ++y)
            for (int z = 0; z < Side; ++z) {
                SceneObject& object = SceneObject::Create("Cube");
                // Centres the grid on the origin: indices 0 to 9 less 4.5 give -4.5 to 4.5, so at
                // a spacing of 2 the cube centres run from -9 to 9. The 4.5 is (Side - 1) / 2 and
                // has to change with Side.
                object.GetTransform().SetPosition({(x - 4.5f) * Spacing, (y - 4.5f) * Spacing, (z - 4.5f) * Spacing});
                object.AddComponent<MeshFilter>().SetSharedMesh(&cube);
                object.AddComponent<MeshRenderer>().SetSharedMaterial(&material);
            }
    SceneObject& eye = SceneObject::Create("Camera");
    eye.GetTransform().SetPosition({24, 22, -34});
    eye.GetTransform().LookAt(Vector3::Zero());
    eye.AddComponent<Camera>().SetFarClipPlane(200);
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50, -30, 0});
    Light& light = sun.AddComponent<Light>();
    light.SetShadowResolution(2048);
    light.SetShadowDistance(90);

    FrameLoop::Step(1.0 / 60); // uploads and programs
    Graphics::Finish();
    for (auto _ : state) {
        FrameLoop::Step(1.0 / 60);
        Graphics::Finish();
    }
    const RenderStats& stats = Graphics::Stats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["visible"] = stats.visibleItems;
    World::Teardown();
    Window::Close();
    Run::Begin();
}
// Real time is reported because CPU time would leave out time the thread spends waiting for the
// graphics device.
BENCHMARK(Cubes1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace engine
