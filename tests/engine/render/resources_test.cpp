/*
 * Covers the resources behind a frame: when materials and meshes are shared or cloned, how
 * settings and named channels read back, how late or half-changed meshes are drawn, and when GPU
 * objects are given back. Tests of drawing step the engine and read pixels or the frame's
 * statistics. Tests of release take a count of live GPU objects once the lasting ones exist, make
 * something, let it go and compare with that count.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/pipeline/graphics.h"
#include "engine/render/primitives/primitives.h"
#include "engine/render/render_fixture.h"
#include "engine/render/scene/render_settings.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine::testing {
namespace {

class RenderResources : public RenderTest {};

TEST_F(RenderResources, ReadingARenderersMaterialOrMeshClonesTheSharedOneOnceAndAssigningDoesNotCopy) {
    MeshRenderer& a = MakeBox(Vector3::Zero(), Color::White());
    MeshRenderer& b = MakeBox(Vector3::Zero(), Color::White());
    Material& shared = *a.SharedMaterial();
    // Both renderers now hold one material, so the checks below can tell whether a's clone leaves
    // b and the original untouched.
    b.SetSharedMaterial(&shared);

    // Reading through GetMaterial swaps in a clone on the first call and returns that same clone
    // afterwards. SharedMaterial never clones, but it does report the clone once there is one.
    Material* own = a.GetMaterial();
    ASSERT_NE(own, &shared);
    EXPECT_EQ(a.GetMaterial(), own);
    EXPECT_EQ(a.SharedMaterial(), own);
    own->SetColor(Color::Red());
    EXPECT_EQ(shared.GetColor(), Color::White());
    EXPECT_EQ(b.SharedMaterial(), &shared);

    // Assigning also forgets that a had a clone of its own, so the next GetMaterial makes a new
    // one and does not hand out the shared material for writing.
    a.SetMaterial(&shared);
    EXPECT_EQ(a.SharedMaterial(), &shared) << "assigning does not copy";
    EXPECT_NE(a.GetMaterial(), &shared) << "and a later read clones again";

    MeshFilter& filter = *a.GetComponent<MeshFilter>();
    Mesh* ownMesh = filter.GetMesh();
    EXPECT_NE(ownMesh, box);
    EXPECT_EQ(filter.GetMesh(), ownMesh);
    EXPECT_EQ(ownMesh->VertexCount(), box->VertexCount());
}

TEST_F(RenderResources, MaterialChannelsAreReadAndWrittenByName) {
    Material& material = Material::Create("Standard");
    material.SetColor("_EmissionColor", Color(0.1f, 0.2f, 0.3f));
    material.SetFloat("_Metallic", 0.7f);
    material.SetFloat("_Glossiness", 0.2f);
    material.SetFloat("_Outline", 3);
    Texture2D& texture = Texture2D::Create(2, 2);
    material.SetTexture("_MainTex", &texture);
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(material.GetFloat("_Metallic"), 0.7f);
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.2f);
    EXPECT_EQ(material.GetFloat("_Outline"), 3.0f);
    // The channel "_MainTex" and MainTexture are two ways to the same texture.
    EXPECT_EQ(material.MainTexture(), &texture);
    EXPECT_TRUE(material.HasProperty("_Outline"));
    // "_Outline" counts as a property once it has been set; "_Rim" was never set, so it does not.
    EXPECT_FALSE(material.HasProperty("_Rim"));
    Material& copy = Material::Create(material);
    EXPECT_EQ(copy.GetFloat("_Outline"), 3.0f);
    EXPECT_EQ(copy.GetShader(), Shader::Find("Standard"));
    EXPECT_EQ(Shader::Find("Sprites/Default")->Kind(), ShaderKind::Sprite);
    EXPECT_EQ(Shader::Find("Nope"), nullptr);
}

TEST_F(RenderResources, RenderSettingsAreReadBackExactlyAsWritten) {
    RenderSettingsValues& settings = RenderSettings::Get();
    settings.ambientMode = AmbientMode::Flat;
    // The values lie outside the usual ranges on purpose: above 1, below 0, a zero alpha and,
    // further down, a negative fog start. A setting that was clamped or rounded on the way would
    // not compare equal.
    settings.ambientSkyColor = Color(2.5f, -0.25f, 0.123456f, 0);
    settings.ambientIntensity = 1.75f;
    settings.fog = true;
    settings.fogColor = Color(0.3f, 0.3f, 0.3f, 0.5f);
    settings.fogMode = FogMode::ExponentialSquared;
    settings.fogDensity = 0.0375f;
    settings.fogStartDistance = -3;
    settings.fogEndDistance = 1e6f;
    settings.subtractiveShadowColor = Color(0.42f, 0.478f, 0.62f, 1);
    // A frame is drawn between writing and reading, so the test also fails if drawing changes the
    // settings.
    Step();
    const RenderSettingsValues& read = RenderSettings::Get();
    EXPECT_EQ(read.ambientSkyColor.r, 2.5f);
    EXPECT_EQ(read.ambientSkyColor.g, -0.25f);
    EXPECT_EQ(read.ambientSkyColor.b, 0.123456f);
    EXPECT_EQ(read.ambientSkyColor.a, 0.0f);
    EXPECT_EQ(RenderSettings::AmbientLight().r, 2.5f);
    EXPECT_EQ(read.ambientIntensity, 1.75f);
    EXPECT_EQ(read.fogColor.a, 0.5f);
    EXPECT_EQ(read.fogMode, FogMode::ExponentialSquared);
    EXPECT_EQ(read.fogDensity, 0.0375f);
    EXPECT_EQ(read.fogStartDistance, -3.0f);
    EXPECT_EQ(read.fogEndDistance, 1e6f);
    EXPECT_EQ(read.subtractiveShadowColor.b, 0.62f);
}

/// Builds its object's mesh when it is about to be drawn, as text and generated shapes do.
class LateMesh : public Component {
public:
    void OnWillRender() override {
        ++calls;
        MeshFilter& filter = *GetComponent<MeshFilter>();
        // Keeps the mesh from being built again in later frames, while the counter above still
        // goes up with each call.
        if (filter.SharedMesh()) return;
        Mesh& mesh = Mesh::Create("Late");
        Primitives::Box(mesh);
        filter.SetSharedMesh(&mesh);
    }
    int calls = 0;
};
REFLECT(LateMesh, Component) {}

TEST_F(RenderResources, TheWillRenderCallbackComesBeforeTheMeshIsReadEvenWithNoMeshYet) {
    Camera& camera = MakeCamera({0, 0, -4}, Vector3::Zero(), Color::Black());
    MeshRenderer& renderer = MakeBox(Vector3::Zero(), Color::White());
    // MakeBox gives the filter a mesh, so it is taken away again. A renderer that skipped objects
    // without a mesh before making the callback would never let this one build its own.
    renderer.GetComponent<MeshFilter>()->SetSharedMesh(nullptr);
    LateMesh& late = renderer.Object().AddComponent<LateMesh>();
    Step();
    EXPECT_EQ(late.calls, 1);
    EXPECT_GT(Brightness(PixelOf(camera, Vector3::Zero())), 40) << "drawn in the frame that made its mesh";
}

TEST_F(RenderResources, AMeshRefilledArrayByArrayDrawsWhatIsConsistent) {
    Camera& camera = MakeCamera({0, 0, -4}, Vector3::Zero(), Color::Black());
    MeshRenderer& renderer = MakeBox(Vector3::Zero(), Color::White());
    // GetMesh gives this filter a clone, so the changes below leave the fixture's shared box as it
    // was.
    Mesh& mesh = *renderer.GetComponent<MeshFilter>()->GetMesh();
    Step();
    // Bigger vertices first, while normals and UVs still have the old length: no crash, the box still shows.
    std::vector<Vector3> grown = mesh.Vertices();
    for (Vector3& v : grown)
        v = v * 2.0f;
    // Makes the vertex list one longer than the normals and UVs. The extra point sits at the
    // centre, so it does not alter the bounds, which are twice the unit box: 2 in each direction.
    grown.push_back(Vector3::Zero());
    mesh.SetVertices(grown);
    EXPECT_EQ(mesh.GetBounds().Size(), Vector3(2, 2, 2));
    Step();
    // This point is on the front face of the doubled box, which reaches 1 from the centre. The old
    // box ended at 0.5, so light here proves that the new vertices were drawn.
    EXPECT_GT(Brightness(PixelOf(camera, {0.8f, 0.8f, -1})), 40);
    EXPECT_EQ(Graphics::Stats().visibleItems, 1);
}

TEST_F(RenderResources, WithoutGraphicsEverythingButThePixelsStillHappens) {
    // The fixture has already opened an offscreen window, which is closed first so that another
    // can be opened in the mode without graphics.
    Window::Close();
    ASSERT_TRUE(Window::Open({.width = 540, .height = 960, .mode = WindowMode::NoGraphics}));
    EXPECT_EQ(Graphics::Mode(), GraphicsMode::None);
    Camera& camera = MakeCamera({0, 0, -10}, Vector3::Zero());
    camera.SetClearFlags(CameraClearFlags::Skybox);
    MakeSun({50, 30, 0});
    Material& shared = Material::Create("Standard");
    for (int i = 0; i < 5; ++i)
        MakeBox({i - 2.0f, 0, 0}, Color::White()).SetSharedMaterial(&shared);
    // Behind the camera, which stands at z = -10 and looks towards the origin, so this is the one
    // item culled below.
    MakeBox({0, 0, -20}, Color::White());
    Step();
    EXPECT_EQ(Graphics::Stats().visibleItems, 5);
    EXPECT_EQ(Graphics::Stats().culledItems, 1);
    // Fewer calls than the five visible boxes, so the boxes, which share a mesh and a material,
    // are not drawn with a call each even in this mode.
    EXPECT_EQ(Graphics::Stats().drawCalls, 3);
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_TRUE(Screenshot::LastFrame().Empty());
}

TEST_F(RenderResources, ABlitCopiesATextureIntoATargetThatReadsBack) {
    Texture2D& source = Texture2D::Create(4, 4);
    // The two lower rows are red and the two upper ones blue, so a copy that turned the picture
    // upside down would swap the colours checked below.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            source.SetPixel(x, y, y < 2 ? Color::Red() : Color::Blue());
    source.Apply();
    RenderTexture& target = RenderTexture::Create(8, 8, 0);
    Graphics::Blit(source, &target);
    // ReadCurrentTarget reads whichever target is active, so the texture is made active for the
    // read and released straight after.
    RenderTexture::SetActive(&target);
    Bitmap read = Screenshot::ReadCurrentTarget();
    RenderTexture::SetActive(nullptr);
    ASSERT_EQ(read.width, 8);
    EXPECT_EQ(read.At(4, 0), Color32(255, 0, 0)) << "row 0 of the source stays at the bottom";
    // The target has twice the rows of the source, so its row 7 falls in the source's row 3, which
    // is blue.
    EXPECT_EQ(read.At(4, 7), Color32(0, 0, 255));
}

TEST_F(RenderResources, DestroyedMeshesAndTexturesGiveTheirGpuObjectsBack) {
    MakeCamera({0, 0, -4}, Vector3::Zero());
    MakeBox(Vector3::Zero(), Color::White()); // what every frame keeps: programs' buffers, the white texture
    Step();
    // Counted after a frame has been drawn, so objects made once and kept for good are already in
    // the number.
    int before = Graphics::LiveGpuObjects();
    Mesh& mesh = Mesh::Create("Temporary");
    Primitives::Sphere(mesh);
    Graphics::DrawMesh(mesh, Matrix4x4::Identity(), Material::Create("Standard"));
    Texture2D& texture = Texture2D::Create(2, 2);
    texture.Apply();
    Step();
    EXPECT_GT(Graphics::LiveGpuObjects(), before);
    Destroy(mesh);
    Destroy(texture);
    // The objects need not be gone at the moment of Destroy; they have two frames to be given
    // back.
    Step(2);
    EXPECT_EQ(Graphics::LiveGpuObjects(), before);
}

TEST_F(RenderResources, AMeshReleasedFromTheGpuGivesItsObjectsBackAndIsMadeAgainByItsNextDraw) {
    MakeCamera({0, 0, -4}, Vector3::Zero());
    // Made before the count, so that the mesh is the only thing that differs between the counts.
    Material& material = Material::Create("Standard");
    Mesh& mesh = Mesh::Create("Kept aside");
    Primitives::Sphere(mesh);
    Step();
    const int before = Graphics::LiveGpuObjects();
    Graphics::DrawMesh(mesh, Matrix4x4::Identity(), material);
    Step();
    const int drawn = Graphics::LiveGpuObjects();
    const int triangles = Graphics::Stats().triangles;
    ASSERT_GT(drawn, before);
    mesh.ReleaseGpu();
    // No frame is stepped in between: ReleaseGpu gives the objects back at once, unlike the
    // Destroy test above, which allows two frames.
    EXPECT_EQ(Graphics::LiveGpuObjects(), before);
    // The mesh keeps its vertices and triangles on the CPU side, so drawing it is enough to build
    // the GPU copy again, with the same number of objects as before.
    Graphics::DrawMesh(mesh, Matrix4x4::Identity(), material);
    Step();
    EXPECT_EQ(Graphics::LiveGpuObjects(), drawn);
    EXPECT_EQ(Graphics::Stats().triangles, triangles) << "drawn in full again";
}

// The meshes of effects that are gone wait for the next effects; which of them a later one takes, and whether that
// one is ever seen, changes from load to load, so a waiting mesh that kept its GPU copy would hold more and more.
TEST_F(RenderResources, AParticleEffectThatIsGoneLeavesNoGpuObjectsBehind) {
    MakeCamera({0, 0, -10}, Vector3::Zero());
    SceneObject& effect = SceneObject::Create("Sparks");
    // Inactive while the baseline is taken, so the count holds the shared picture but nothing that
    // belongs to this effect's own particles.
    effect.SetActive(false);
    ParticleSystem& system = effect.AddComponent<ParticleSystem>();
    // Activating the object must not start the effect by itself; the 20 particles come from the
    // Emit call below.
    system.Main().playOnAwake = false;
    // A life of ten seconds and no speed keep the particles alive and in front of the camera for
    // the frame that has to draw them.
    system.Main().startLifetime = 10.0f;
    system.Main().startSpeed = 0.0f;
    effect.AddComponent<ParticleSystemRenderer>(); // makes the picture that every effect shares, and keeps
    Step();
    const int before = Graphics::LiveGpuObjects();
    effect.SetActive(true);
    system.Emit(20);
    Step();
    // Makes sure the effect really took GPU objects; otherwise the last check would pass without
    // anything having been released.
    ASSERT_GT(Graphics::LiveGpuObjects(), before);
    Destroy(effect);
    Step(2);
    EXPECT_EQ(Graphics::LiveGpuObjects(), before);
}

} // namespace
} // namespace engine::testing
