/*
 * Gives the renderer faulty content (a shader that cannot be found, no material, indices past the
 * vertices, a sprite file that is not there) and checks that the fault is logged while a healthy
 * green box still shows. The fixture sets up the camera and that box. A test that draws announces
 * the expected error first, then steps the frames, then reads pixels back and, in most cases,
 * counts the error lines. Two tests draw nothing and ask the mesh itself whether its indices are
 * still in range after its lists change.
 */
#include <gtest/gtest.h>

#include "engine/render/pipeline/graphics.h"
#include "engine/render/render_fixture.h"
#include "engine/render/resources/sprite.h"
#include "engine/scene/transform.h"

namespace engine::testing {
namespace {

/// Bad input costs one error that names it; the rest of the frame is drawn.
class RenderFaults : public RenderTest {
protected:
    void SetUp() override {
        // Has to run first: the base opens the window and fills the box mesh that MakeBox hands to
        // its renderers.
        RenderTest::SetUp();
        camera = &MakeCamera({0, 0, -6}, Vector3::Zero(), Color::Black());
        // Stands to the right at x = 1.2, while the faulty boxes go to x = -1.2, so neither covers
        // the other's pixel.
        good = &MakeBox({1.2f, 0, 0}, Color::Green());
    }

    // The background is black, so a green value above 40 shows that the box was drawn without
    // tying the test to exact lighting.
    void ExpectGoodBoxDrawn() { EXPECT_GT(PixelOf(*camera, good->GetTransform().Position()).g, 40); }

    Camera* camera = nullptr;
    MeshRenderer* good = nullptr;
};

TEST_F(RenderFaults, AMissingShaderIsNamedOnce) {
    ExpectError("\"Toon/Outline\"");
    MeshRenderer& bad = MakeBox({-1.2f, 0, 0}, Color::Red());
    bad.SharedMaterial()->SetShader("Toon/Outline");
    // Three frames, so an error repeated in each frame would leave three lines and fail the count
    // of one below.
    Step(3);
    ExpectGoodBoxDrawn();
    EXPECT_EQ(PixelOf(*camera, bad.GetTransform().Position()), Color32(0, 0, 0));
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(RenderFaults, AMissingMaterialNamesTheObject) {
    ExpectError("\"Crate\" has no material");
    MeshRenderer& bad = MakeBox({-1.2f, 0, 0}, Color::Red());
    bad.Object().SetName("Crate");
    bad.SetSharedMaterial(nullptr);
    Step(3);
    ExpectGoodBoxDrawn();
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(RenderFaults, AReassignedIndexOrVertexListIsCheckedAgain) {
    Mesh& mesh = Mesh::Create("Refilled");
    const Vector3 three[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const int fine[] = {0, 1, 2};
    const int past[] = {0, 1, 3};
    mesh.SetVertices(three);
    mesh.SetTriangles(fine);
    EXPECT_TRUE(mesh.IndicesInRange());
    mesh.SetTriangles(past);
    int bad = 0;
    EXPECT_FALSE(mesh.IndicesInRange(&bad));
    EXPECT_EQ(bad, 3);
    const Vector3 four[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    // Only the vertices change here. The index 3 was past the end of three vertices and is the
    // last valid one of four, so an answer remembered from the earlier check would be wrong.
    mesh.SetVertices(four);
    EXPECT_TRUE(mesh.IndicesInRange());
    mesh.Clear(false);
    EXPECT_TRUE(mesh.IndicesInRange());
}

TEST_F(RenderFaults, IndicesPastTheVerticesNameTheMesh) {
    ExpectError("\"Broken\" has the index 7 but only 3 vertices");
    Mesh& broken = Mesh::Create("Broken");
    const Vector3 vertices[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const int indices[] = {0, 1, 7};
    broken.SetVertices(vertices);
    broken.SetTriangles(indices);
    MeshRenderer& bad = MakeBox({-1.2f, 0, 0}, Color::Red());
    bad.GetComponent<MeshFilter>()->SetSharedMesh(&broken);
    // The same mesh is drawn by two routes, through the renderer and directly, and must still cost
    // one error line in total.
    Graphics::DrawMesh(broken, Matrix4x4::Identity(), *bad.SharedMaterial());
    Step(3);
    ExpectGoodBoxDrawn();
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
}

TEST_F(RenderFaults, TheIndexCheckFollowsEveryRefill) {
    Mesh& mesh = Mesh::Create("Refilled");
    const Vector3 three[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    const Vector3 eight[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 1, 0}, {3, 0, 0}, {3, 1, 0}};
    const int good[] = {0, 1, 2};
    const int pastThree[] = {0, 1, 7};
    mesh.SetVertices(three);
    mesh.SetTriangles(good);
    EXPECT_TRUE(mesh.IndicesInRange());
    mesh.SetTriangles(pastThree);
    int bad = 0;
    EXPECT_FALSE(mesh.IndicesInRange(&bad));
    EXPECT_EQ(bad, 7);
    mesh.SetVertices(eight);
    EXPECT_TRUE(mesh.IndicesInRange());
}

TEST_F(RenderFaults, AMissingSpriteFileIsNamed) {
    ExpectError("nowhere.svg");
    EXPECT_EQ(Sprite::Load(dataFolder / "nowhere.svg", 64), nullptr);
    Step();
    ExpectGoodBoxDrawn();
}

} // namespace
} // namespace engine::testing
