/*
 * Checks how renderers are gathered into draw calls, mostly by the counts that Graphics::Stats
 * gives after a frame. MakeGrid builds boxes that share a mesh and a material, and the tests then
 * add a shadow, a property block, things out of view or a bevelled mesh and see how the counts
 * change. Steps must come before the counts and pixels are read, since both describe the last
 * frame drawn.
 */
#include <gtest/gtest.h>

#include "engine/render/pipeline/frame_state.h"
#include "engine/render/pipeline/graphics.h"
#include "engine/render/primitives/shape.h"
#include "engine/render/render_fixture.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/render/scene/render_settings.h"
#include "engine/scene/transform.h"

namespace engine::testing {
namespace {

class Batching : public RenderTest {
protected:
    /// A grid of boxes that share one mesh and one material, all in view of a camera that looks at them.
    std::vector<MeshRenderer*> MakeGrid(int side) {
        Material& shared = Material::Create("Standard");
        std::vector<MeshRenderer*> boxes;
        // The box at the middle row and column sits at the origin.
        const int middle = side / 2;
        // Boxes are stored column by column, at index x * side + y. In a grid of three, index 4 is
        // x = 1, y = 1, the box at the origin.
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y) {
                MeshRenderer& box =
                    MakeBox({(x - middle) * 1.5f, (y - middle) * 1.5f, 0}, Color::White(), {0.8f, 0.8f, 0.8f});
                // One material for the whole grid is what allows the boxes to go into one
                // instanced draw.
                box.SetSharedMaterial(&shared);
                boxes.push_back(&box);
            }
        return boxes;
    }
};

TEST_F(Batching, CopiesOfOneMeshAndMaterialTakeOneDrawCallAndShadowsOneMore) {
    Camera& camera = MakeCamera({0, 0, -30}, Vector3::Zero(), Color::Black());
    camera.SetClearFlags(CameraClearFlags::Skybox);
    MakeSun({50, 30, 0});
    MakeGrid(10);
    Step();
    const RenderStats& stats = Graphics::Stats();
    EXPECT_EQ(stats.visibleItems, 100);
    EXPECT_EQ(stats.drawCalls, 3); // sky, shadow map, boxes
    // The shadow map and the boxes; the sky is a single draw without instances.
    EXPECT_EQ(stats.instancedBatches, 2);
    // The sky is one triangle, and 100 boxes of 12 triangles are drawn twice, into the shadow map
    // and into view: 1 + 2400 = 2401.
    EXPECT_EQ(stats.triangles, 1 + 2 * 100 * 12);
}

TEST_F(Batching, RoundedBoxesCastTheirShadowsInTheTrianglesOfTheirCasters) {
    MakeCamera({0, 0, -30}, Vector3::Zero(), Color::Black());
    MakeSun({50, 30, 0});
    std::vector<MeshRenderer*> boxes = MakeGrid(3);
    SceneObject& shapeObject = SceneObject::Create("Bevelled");
    Shape& shape = shapeObject.AddComponent<Shape>();
    shape.kind = ShapeKind::RoundedBox;
    shape.radius = 0.05f;
    shape.segments = 3;
    Mesh& bevelled = shape.SharedMesh();
    // The mesh must have a separate one for casting, or the sum below would not tell which of the
    // two the shadow pass drew.
    ASSERT_NE(&bevelled.Caster(), &bevelled);
    for (MeshRenderer* box : boxes)
        box->GetComponent<MeshFilter>()->SetSharedMesh(&bevelled);
    // Nine boxes, each drawn once in view with the full mesh and once into the shadow map with its
    // caster.
    const int triangles = 9 * (bevelled.TriangleCount() + bevelled.Caster().TriangleCount());
    Step();
    EXPECT_EQ(Graphics::Stats().drawCalls, 2); // the shadow map, the boxes
    EXPECT_EQ(Graphics::Stats().triangles, triangles);
    // One frame more than it takes for an item to count as still, so the merged casters are in use
    // by the last frame.
    Step(static_cast<int>(StillItems::StillFrames) + 1);
    // Without this check the triangle count would also match if nothing had been merged.
    ASSERT_EQ(FrameState::Get().stillItems.CasterCount(), 9);
    EXPECT_EQ(Graphics::Stats().triangles, triangles) << "merged once still, the casters keep their triangles";
}

TEST_F(Batching, APropertyBlockRecoloursOneRendererWithoutACopyOfTheMaterial) {
    Camera& camera = MakeCamera({0, 0, -30}, Vector3::Zero(), Color::Black());
    std::vector<MeshRenderer*> boxes = MakeGrid(3);
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Red());
    boxes[4]->SetPropertyBlock(block);
    Step();
    EXPECT_EQ(Graphics::Stats().drawCalls, 2); // the plain eight, and the one with a block
    EXPECT_EQ(boxes[4]->SharedMaterial(), boxes[0]->SharedMaterial());
    Color32 tinted = PixelOf(camera, boxes[4]->GetTransform().Position());
    Color32 plain = PixelOf(camera, boxes[0]->GetTransform().Position());
    // Lighting changes the exact values, so the test compares channels: red clearly ahead in the
    // tinted box, red and green close in the white one.
    EXPECT_GT(tinted.r, 2 * tinted.g);
    EXPECT_NEAR(plain.r, plain.g, 30);

    MaterialPropertyBlock readBack;
    boxes[4]->GetPropertyBlock(readBack);
    EXPECT_EQ(readBack.GetColor("_Color"), Color::Red());
    // Setting an empty block takes the old one away.
    boxes[4]->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(boxes[4]->HasPropertyBlock());
}

TEST_F(Batching, WhatIsOutOfViewIsCulled) {
    MakeCamera({0, 0, -30}, Vector3::Zero(), Color::Black());
    // With a side of two the middle index is 1, so the boxes stand at -1.5 and 0 on both axes, all
    // in view.
    MakeGrid(2);
    MakeBox({0, 0, -40}, Color::Red()); // behind the camera
    MakeBox({500, 0, 0}, Color::Red());
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 4);
    EXPECT_EQ(Graphics::Stats().culledItems, 2);
}

TEST_F(Batching, TransparentThingsDrawBackToFrontAfterOpaqueOnes) {
    Camera& camera = MakeCamera({0, 0, -6}, Vector3::Zero(), Color::Black());
    RenderSettings::Get().ambientMode = AmbientMode::Flat;
    RenderSettings::Get().ambientSkyColor = Color::White();
    // Added near first: unsorted, the far one would be blended over it.
    MakeBox({0, 0, -1}, Color(1, 0, 0, 0.5f), {3, 3, 0.1f});
    // The camera looks along +z from -6, so this box is 7 away and the red one 5.
    MakeBox({0, 0, 1}, Color(0, 0, 1, 0.5f), {3, 3, 0.1f});
    Step();
    // Leaving lighting aside, blue over black gives 0.5 blue, and red over that gives 0.5 red and
    // 0.25 blue. In the wrong order blue would be the stronger.
    Color32 seen = PixelOf(camera, Vector3::Zero());
    EXPECT_GT(seen.r, seen.b) << "the near red box is blended last, over the blue one";
}

} // namespace
} // namespace engine::testing
