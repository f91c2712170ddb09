#include <gtest/gtest.h>

#include <vector>

#include "engine/render/pipeline/graphics.h"
#include "engine/render/render_fixture.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/scene/line_renderer.h"
#include "engine/render/scene/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "support/allocation_counter.h"

namespace engine::testing {
namespace {

class RenderAllocation : public RenderTest {
protected:
    /// The place of the box of the index in rows of ten, a unit apart.
    static Vector3 GridPlace(int index) {
        const int row = index / 10;
        const int column = index % 10;
        return {static_cast<float>(column) - 5, 0, static_cast<float>(row)};
    }
};

TEST_F(RenderAllocation, AFrameInWhichNothingIsCreatedAllocatesNothing) {
    Camera& camera = MakeCamera({0, 4, -12}, Vector3::Zero());
    camera.SetClearFlags(CameraClearFlags::Skybox);
    MakeSun({50, 30, 0});
    Material& shared = Material::Create("Standard");
    for (int i = 0; i < 50; ++i)
        MakeBox(GridPlace(i), Color::White(), {0.5f, 0.5f, 0.5f}).SetSharedMaterial(&shared);
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Red());
    MakeBox({0, 2, 0}, Color::White()).SetPropertyBlock(block);
    MakeBox({2, 2, 0}, Color(1, 1, 1, 0.5f));
    SceneObject& line = SceneObject::Create("Line");
    const Vector3 points[] = {{-2, 1, 0}, {0, 2, 0}, {2, 1, 0}};
    line.AddComponent<LineRenderer>().SetPositions(points);
    Step(3); // uploads, programs and scratch lists reach their size

    {
        CountedAllocations allocations;
        Step(5);
        EXPECT_EQ(allocations.Count(), 0);
    }
    EXPECT_GT(Graphics::Stats().visibleItems, 50);

    CountedAllocations allocations; // and the count does see what a frame creates
    MakeBox({0, -2, 0}, Color::Green());
    Step();
    EXPECT_GT(allocations.Count(), 0);
}

TEST_F(RenderAllocation, AMeshRefilledWithinTheRoomItWasGivenAllocatesNothing) {
    Mesh& mesh = Mesh::Create("Quads");
    mesh.Reserve(8, 12);
    const std::vector<Vector3> corners(8);
    const std::vector<Vector2> uvs(8);
    const std::vector<Color> colors(8, Color::White());
    const std::vector<int> indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    CountedAllocations counted;
    for (size_t quads : {1, 2}) {
        mesh.SetVertices(std::span(corners).first(quads * 4));
        mesh.SetUvs(std::span(uvs).first(quads * 4));
        mesh.SetColors(std::span(colors).first(quads * 4));
        mesh.SetTriangles(std::span(indices).first(quads * 6), 0, false);
    }
    EXPECT_EQ(counted.Count(), 0);
    EXPECT_EQ(mesh.TriangleCount(), 4);
}

TEST_F(RenderAllocation, RenderersShownForTheFirstTimeInPlayDrawWithoutAllocating) {
    MakeCamera({0, 4, -12}, Vector3::Zero());
    // Without shadows, and with no batch larger than the first frames': the GPU's instance buffer grows with the
    // largest batch so far.
    MakeSun({50, 30, 0}, LightShadows::None);
    Material& shared = Material::Create("Standard");
    Material& alsoShown = Material::Create("Standard");
    std::vector<SceneObject*> hidden;
    for (int i = 0; i < 40; ++i) {
        MeshRenderer& box = MakeBox(GridPlace(i), Color::White(), {0.5f, 0.5f, 0.5f});
        if (i < 10) box.SetSharedMaterial(i == 0 ? &alsoShown : &shared);
        if (i < 10) continue;
        // Some join the users of a material already drawn, the others bring their own.
        if (i % 4 == 0) box.SetSharedMaterial(&alsoShown);
        box.Object().SetActive(false);
        hidden.push_back(&box.Object());
    }
    Step(3);
    ASSERT_EQ(Graphics::Stats().visibleItems, 10);

    for (SceneObject* object : hidden)
        object->SetActive(true);
    CountedAllocations allocations;
    Step();
    EXPECT_EQ(allocations.Count(), 0) << "their items, the frame's lists and what they watch had room already";
    EXPECT_EQ(Graphics::Stats().visibleItems, 40);
}

} // namespace
} // namespace engine::testing
