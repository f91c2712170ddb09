#include "engine/particles/particle_system_renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/run.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/particles/particle_system.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/resources/texture.h"
#include "engine/render/scene/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/widgets/ui_mesh.h"

namespace engine {

REFLECT(ParticleSystemRenderer, Renderer) {}

namespace {

/// Renderers gone at once whose meshes are kept before the list of spares itself has to grow.
constexpr size_t SparesAhead = 16;
constexpr int VerticesPerQuad = 4;
constexpr int IndicesPerQuad = 6;

/// What the particle renderers of a run share: the default look, the lists each one's quads are laid out in before
/// they go into its mesh, and the meshes of renderers that are gone, kept with their room for new ones. Effects
/// spawned and destroyed again and again then draw without allocating once a level has run a while.
struct ParticleDefaults {
    Ref<Material> material;
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    std::vector<Ref<Mesh>> spareMeshes;

    ParticleDefaults() { spareMeshes.reserve(SparesAhead); }

    /// Room in the lists for so many quads.
    void Reserve(int quads) {
        const auto corners = static_cast<size_t>(quads) * VerticesPerQuad;
        vertices.reserve(corners);
        colors.reserve(corners);
        uvs.reserve(corners);
        indices.reserve(static_cast<size_t>(quads) * IndicesPerQuad);
    }
};
RunLocal<ParticleDefaults> defaults;

/// Pixels across the default particle's soft disc.
constexpr int DiscSize = 32;

/// A white disc whose edge fades out, so that a particle with no material of its own looks like a soft dot.
Texture2D& SoftDisc() {
    Texture2D& disc = Texture2D::Create(DiscSize, DiscSize, TextureFormat::RGBA32, "Default-Particle");
    float centre = (DiscSize - 1) * 0.5f;
    for (int y = 0; y < DiscSize; ++y)
        for (int x = 0; x < DiscSize; ++x) {
            float distance = Vector2(x - centre, y - centre).Magnitude() / (DiscSize * 0.5f);
            disc.SetPixel(x, y, {1, 1, 1, Mathf::SmoothStep(1, 0, (distance - 0.5f) * 2.0f)});
        }
    disc.Apply();
    return disc;
}

Material& DefaultParticleMaterial() {
    ParticleDefaults& state = *defaults;
    if (!state.material) {
        state.material = Material::Create("Sprites/Default", "Default-Particle");
        state.material->SetMainTexture(&SoftDisc());
    }
    return *state.material;
}

/// A mesh for a renderer's quads, which it refills every frame.
Mesh& MakeQuadMesh() {
    Mesh& mesh = Mesh::Create("Particles");
    mesh.MarkDynamic();
    return mesh;
}

Vector3 WorldPosition(const ParticleSystem& system, const Particle& particle) {
    if (system.Main().simulationSpace == ParticleSpace::World) return particle.position;
    return system.GetTransform().TransformPoint(particle.position);
}

} // namespace

ParticleSystem* ParticleSystemRenderer::System() const { return GetComponent<ParticleSystem>(); }

// Made as the level loads, so that a renderer that first draws in play allocates nothing then.
void ParticleSystemRenderer::OnCreated() {
    MakeRoom();
    if (!SharedMaterial()) DefaultParticleMaterial();
}

void ParticleSystemRenderer::OnEnable() {
    Renderer::OnEnable();
    MakeRoom();
}

void ParticleSystemRenderer::KeepSpareMeshes(int quads, int meshes) {
    ParticleDefaults& state = *defaults;
    state.Reserve(quads);
    const auto corners = static_cast<size_t>(std::max(quads, 0)) * VerticesPerQuad;
    auto fitting = static_cast<int>(std::ranges::count_if(
        state.spareMeshes, [&](const Ref<Mesh>& spare) { return spare->Vertices().capacity() >= corners; }));
    for (; fitting < meshes; ++fitting) {
        Mesh& mesh = MakeQuadMesh();
        mesh.Reserve(quads * VerticesPerQuad, quads * IndicesPerQuad);
        state.spareMeshes.emplace_back(mesh);
    }
}

void MakeParticleRoomFor(const SceneObject& effect, int copies) {
    RecycledVector<ParticleSystem*> systems;
    effect.GetComponentsInChildren(systems, true);
    int most = 0;
    int drawn = 0;
    for (const ParticleSystem* system : systems) {
        most = std::max(most, system->MostParticles());
        const auto* renderer = system->GetComponent<ParticleSystemRenderer>();
        if (!renderer) continue;
        ++drawn;
        if (!renderer->SharedMaterial()) DefaultParticleMaterial();
    }
    ParticleSystem::KeepSpareLists(most, copies * static_cast<int>(systems.size()));
    ParticleSystemRenderer::KeepSpareMeshes(most, copies * drawn);
}

void ParticleSystemRenderer::MakeRoom() {
    std::vector<Ref<Mesh>>& spares = defaults->spareMeshes;
    while (!quads && !spares.empty()) {
        quads = spares.back();
        spares.pop_back();
    }
    if (!quads) quads = MakeQuadMesh();
    const ParticleSystem* system = System();
    if (!system) return;
    const int most = system->MostParticles();
    defaults->Reserve(most);
    quads->Reserve(most * VerticesPerQuad, most * IndicesPerQuad);
}

Bounds ParticleSystemRenderer::GetBounds() const {
    ParticleSystem* system = System();
    if (!system || system->ParticleCount() == 0) return {};
    Bounds bounds{WorldPosition(*system, system->Particles()[0]), Vector3::Zero()};
    float largest = 0.0f;
    for (const Particle& particle : system->Particles()) {
        bounds.Encapsulate(WorldPosition(*system, particle));
        largest = std::max(largest, system->CurrentSize(particle));
    }
    bounds.Expand(largest);
    return bounds;
}

void ParticleSystemRenderer::Collect(DrawList& list) {
    ParticleSystem* system = System();
    if (!system || system->ParticleCount() == 0 || IsOnOverlayCanvas()) return;
    Quaternion facing = list.camera ? list.camera->GetTransform().Rotation() : Quaternion::Identity();
    Vector3 right = facing * Vector3::Right();
    Vector3 up = facing * Vector3::Up();
    Vector3 towardCamera = facing * Vector3::Back();

    ParticleDefaults& lists = *defaults;
    std::vector<Vector3>& vertices = lists.vertices;
    std::vector<Color>& colors = lists.colors;
    std::vector<Vector2>& uvs = lists.uvs;
    std::vector<int>& indices = lists.indices;
    vertices.clear();
    colors.clear();
    uvs.clear();
    indices.clear();
    for (const Particle& particle : system->Particles()) {
        Vector3 centre = WorldPosition(*system, particle);
        float half = system->CurrentSize(particle) * 0.5f;
        Quaternion spin = Quaternion::AngleAxis(particle.rotation, towardCamera);
        Vector3 across = spin * right * half;
        Vector3 along = spin * up * half;
        Color color = system->CurrentColor(particle);
        int first = static_cast<int>(vertices.size());
        // Bottom left, top left, top right, bottom right: clockwise as the camera sees them.
        vertices.insert(vertices.end(), {centre - across - along, centre - across + along, centre + across + along,
                                         centre + across - along});
        colors.insert(colors.end(), 4, color);
        uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (!quads) MakeRoom();
    Mesh& mesh = *quads;
    mesh.SetTriangles({}, 0, false);
    mesh.SetVertices(vertices);
    mesh.SetColors(std::span<const Color>(colors));
    mesh.SetUvs(uvs);
    mesh.SetTriangles(indices, 0, true);
    Material* material = SharedMaterial();
    if (!material) material = &DefaultParticleMaterial();
    DrawItem item = MakeItem(mesh, 0, material, Matrix4x4::Identity(), mesh.GetBounds());
    item.castShadows = false;
    list.Add(item);
}

bool ParticleSystemRenderer::IsOnOverlayCanvas() const {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    return canvas && canvas->IsOverlay();
}

void ParticleSystemRenderer::PopulateOverlayMesh(UIMesh& mesh) const {
    ParticleSystem* system = System();
    if (!system) return;
    const float scale = GetTransform().LossyScale().x;
    for (const Particle& particle : system->Particles()) {
        Vector3 centre = WorldPosition(*system, particle);
        float half = system->CurrentSize(particle) * 0.5f * scale;
        Quaternion spin = Quaternion::AngleAxis(particle.rotation, Vector3::Back());
        Vector3 across = spin * Vector3::Right() * half;
        Vector3 along = spin * Vector3::Up() * half;
        Color32 color(system->CurrentColor(particle));
        mesh.AddQuad({centre - across - along, color, {0, 0}}, {centre - across + along, color, {0, 1}},
                     {centre + across + along, color, {1, 1}}, {centre + across - along, color, {1, 0}});
    }
}

Texture2D* ParticleSystemRenderer::Picture() {
    Material* material = SharedMaterial();
    if (!material) material = &DefaultParticleMaterial();
    return dynamic_cast<Texture2D*>(material->MainTexture());
}

void ParticleSystemRenderer::OnDestroy() {
    Renderer::OnDestroy();
    GiveBackMesh();
}

// A renderer that never woke hears no OnDestroy; its mesh, made as it was created, goes back all the same.
ParticleSystemRenderer::~ParticleSystemRenderer() { GiveBackMesh(); }

// A spare keeps its room but not its GPU copy: which spare the next renderer takes, and whether that one draws,
// changes from one level load to the next, so spares that kept their copies would hold ever more of them.
void ParticleSystemRenderer::GiveBackMesh() {
    if (Mesh* mesh = quads.Get()) {
        mesh->ReleaseGpu();
        defaults->spareMeshes.push_back(quads);
    }
    quads = nullptr;
}

} // namespace engine
