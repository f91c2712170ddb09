#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/render/pipeline/graphics.h"
#include "engine/render/render_fixture.h"
#include "engine/render/scene/line_renderer.h"
#include "engine/render/scene/sprite_renderer.h"
#include "engine/scene/transform.h"

// The address sanitizer keeps its own operator new, and counting over it would mismatch its frees.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OCTOLANE_COUNTS_ALLOCATIONS 0
#endif
#endif
#ifndef OCTOLANE_COUNTS_ALLOCATIONS
#define OCTOLANE_COUNTS_ALLOCATIONS 1
#endif

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

} // namespace

#if OCTOLANE_COUNTS_ALLOCATIONS
// Counts the allocations of this test binary while a test asks for it; otherwise plain malloc and free.
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace engine::testing {
namespace {

class RenderAllocation : public RenderTest {};

TEST_F(RenderAllocation, AFrameInWhichNothingIsCreatedAllocatesNothing) {
    if (!OCTOLANE_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    Camera& camera = MakeCamera({0, 4, -12}, Vector3::Zero());
    camera.SetClearFlags(CameraClearFlags::Skybox);
    MakeSun({50, 30, 0});
    Material& shared = Material::Create("Standard");
    for (int i = 0; i < 50; ++i)
        MakeBox({(i % 10) - 5.0f, 0, (i / 10) * 1.0f}, Color::White(), {0.5f, 0.5f, 0.5f}).SetSharedMaterial(&shared);
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Red());
    MakeBox({0, 2, 0}, Color::White()).SetPropertyBlock(block);
    MakeBox({2, 2, 0}, Color(1, 1, 1, 0.5f));
    SceneObject& line = SceneObject::Create("Line");
    const Vector3 points[] = {{-2, 1, 0}, {0, 2, 0}, {2, 1, 0}};
    line.AddComponent<LineRenderer>().SetPositions(points);
    Step(3); // uploads, programs and scratch lists reach their size

    counting = true;
    allocations = 0;
    Step(5);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(Graphics::Stats().visibleItems, 50);

    counting = true; // and the count does see what a frame creates
    MakeBox({0, -2, 0}, Color::Green());
    Step();
    counting = false;
    EXPECT_GT(allocations.load(), 0);
}

} // namespace
} // namespace engine::testing
