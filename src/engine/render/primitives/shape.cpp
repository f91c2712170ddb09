#include "engine/render/primitives/shape.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/run.h"
#include "engine/math/mathf.h"
#include "engine/render/primitives/primitives.h"
#include "engine/render/resources/mesh.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/scene/scene_object.h"

namespace engine {

REFLECT_ENUM(ShapeKind, Box, RoundedBox, Sphere, Capsule, Cylinder, Cone, Torus, Plane, Wedge, Extrusion)
REFLECT(Shape, Component) { FIELDS(kind, size, radius, height, tubeRadius, segments, outline, depth, bevel); }

namespace {

constexpr size_t KeyRoom =
    64; ///< Bytes: the key of any kind but a long extrusion, so that spawning in play finds room.

struct SharedMeshes {
    std::map<std::string, Ref<Mesh>> byMeasures; ///< By the bytes of the measures.
    std::string key;                             ///< The key of the last lookup, kept for its room.

    SharedMeshes() { key.reserve(KeyRoom); }
};

RunLocal<SharedMeshes> shared;

// Only what the kind reads counts, so that a box does not differ from another by an unused radius.
template <class F>
void ForEachMeasure(const Shape& shape, F&& add) {
    switch (shape.kind) {
    case ShapeKind::Box:
    case ShapeKind::Wedge: add(shape.size.x), add(shape.size.y), add(shape.size.z); break;
    case ShapeKind::RoundedBox: add(shape.size.x), add(shape.size.y), add(shape.size.z), add(shape.radius); break;
    case ShapeKind::Plane: add(shape.size.x), add(shape.size.z); break;
    case ShapeKind::Sphere: add(shape.radius); break;
    case ShapeKind::Capsule:
    case ShapeKind::Cylinder:
    case ShapeKind::Cone: add(shape.radius), add(shape.height); break;
    case ShapeKind::Torus: add(shape.radius), add(shape.tubeRadius); break;
    case ShapeKind::Extrusion:
        for (Vector2 point : shape.outline)
            add(point.x), add(point.y);
        add(shape.depth), add(shape.bevel);
        break;
    }
}

/// The mesh's name: its kind, measures and segments, as numbers.
std::string MeasuresOf(const Shape& shape, int segments) {
    std::string key = fmt::format("{}", static_cast<int>(shape.kind));
    ForEachMeasure(shape, [&key](float value) { key += fmt::format(" {}", value); });
    return key + fmt::format(" /{}", segments);
}

template <class T>
void AppendBytes(std::string& key, T value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Every shape of a level looks its mesh up as the level loads, so the key is the measures' bits and not their text.
const std::string& KeyOf(const Shape& shape, int segments) {
    std::string& key = shared->key;
    key.clear();
    AppendBytes(key, static_cast<int>(shape.kind));
    ForEachMeasure(shape, [&key](float value) { AppendBytes(key, value); });
    AppendBytes(key, segments);
    return key;
}

constexpr int MinimumSegmentsAround = 3;
/// Steps across each half of a rounded edge, past which a small radius gains nothing but triangles.
constexpr int MaximumRoundedEdgeSegments = 6;

/// World units by which a caster's outline may fall inside its shape's: a shadow's edge moves by no more, half a
/// pixel at most from the heights that games look from.
constexpr float CasterSag = 0.03f;

/// The steps of a rounded box's bevels, for the segments that its content asks for.
int BevelSteps(int segments) { return std::clamp(segments, 1, MaximumRoundedEdgeSegments); }

/// The radius of a rounded box's bevels, which its half sizes bound.
float BevelRadius(const Shape& shape) {
    Vector3 half = shape.size * 0.5f;
    return std::clamp(shape.radius, 0.0f, std::min({half.x, half.y, half.z}));
}

/// How far inside a bevel of the radius its widest cell falls when made in so many steps: the corner cell that
/// meets the flat face, whose diagonal spans the angle whose tangent is sqrt(2) sin(90 degrees / steps).
float BevelSag(float radius, int steps) {
    float widest = std::atan(Mathf::Sqrt(2.0f) * std::sin(Mathf::Pi * 0.5f / static_cast<float>(steps)));
    return radius * (1 - std::cos(widest * 0.5f));
}

/// The fewest steps that make bevels of the radius within CasterSag of those made in `steps`: they divide its
/// steps, so that every vertex of the caster is one of the box's, and the caster lies inside the box and never
/// shadows it.
int CasterSteps(int steps, float radius) {
    for (int fewer = 1; fewer < steps; ++fewer)
        if (steps % fewer == 0 && BevelSag(radius, fewer) <= CasterSag) return fewer;
    return steps;
}

void Fill(Mesh& mesh, const Shape& shape, int segments) {
    const int around = std::max(segments, MinimumSegmentsAround);
    switch (shape.kind) {
    case ShapeKind::Box: Primitives::Box(mesh, shape.size); break;
    case ShapeKind::RoundedBox:
        // A thin bevel needs one or two steps, and content asks for them: a rounded box is no revolved shape.
        Primitives::RoundedBox(mesh, shape.size, shape.radius, BevelSteps(segments));
        break;
    case ShapeKind::Sphere: Primitives::Sphere(mesh, shape.radius, around, std::max(around * 3 / 4, 3)); break;
    case ShapeKind::Capsule: Primitives::Capsule(mesh, shape.radius, shape.height, around); break;
    case ShapeKind::Cylinder: Primitives::Cylinder(mesh, shape.radius, shape.height, around); break;
    case ShapeKind::Cone: Primitives::Cone(mesh, shape.radius, shape.height, around); break;
    case ShapeKind::Torus: Primitives::Torus(mesh, shape.radius, shape.tubeRadius, around * 3 / 2, around); break;
    case ShapeKind::Plane: Primitives::Plane(mesh, {shape.size.x, shape.size.z}); break;
    case ShapeKind::Wedge: Primitives::Wedge(mesh, shape.size); break;
    case ShapeKind::Extrusion: Primitives::Extrusion(mesh, shape.outline, shape.depth, shape.bevel); break;
    }
}

Mesh& SharedMeshOf(const Shape& shape, int segments) {
    std::map<std::string, Ref<Mesh>>& meshes = shared->byMeasures;
    const std::string& key = KeyOf(shape, segments);
    auto found = meshes.find(key);
    if (found == meshes.end()) found = meshes.emplace(key, Ref<Mesh>()).first;
    Ref<Mesh>& mesh = found->second;
    if (mesh) return *mesh;
    Mesh& made = Mesh::Create("Shape " + MeasuresOf(shape, segments));
    Fill(made, shape, segments);
    mesh = made;
    // The bevels' many small triangles cost a shadow map more than their outline is worth.
    if (shape.kind == ShapeKind::RoundedBox) {
        const int steps = BevelSteps(segments), casterSteps = CasterSteps(steps, BevelRadius(shape));
        if (casterSteps < steps) made.SetCaster(SharedMeshOf(shape, casterSteps));
    }
    return made;
}

} // namespace

Mesh& Shape::SharedMesh() const { return SharedMeshOf(*this, segments); }

void Shape::OnCreated() {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) filter = &Object().AddComponent<MeshFilter>();
    filter->SetSharedMesh(&SharedMesh());
}

} // namespace engine
