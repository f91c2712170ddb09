#include "engine/render/primitives/shape.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/run.h"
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
std::string MeasuresOf(const Shape& shape) {
    std::string key = fmt::format("{}", static_cast<int>(shape.kind));
    ForEachMeasure(shape, [&key](float value) { key += fmt::format(" {}", value); });
    return key + fmt::format(" /{}", shape.segments);
}

template <class T>
void AppendBytes(std::string& key, T value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Every shape of a level looks its mesh up as the level loads, so the key is the measures' bits and not their text.
const std::string& KeyOf(const Shape& shape) {
    std::string& key = shared->key;
    key.clear();
    AppendBytes(key, static_cast<int>(shape.kind));
    ForEachMeasure(shape, [&key](float value) { AppendBytes(key, value); });
    AppendBytes(key, shape.segments);
    return key;
}

constexpr int MinimumSegmentsAround = 3;
/// Steps across each half of a rounded edge, past which a small radius gains nothing but triangles.
constexpr int MaximumRoundedEdgeSegments = 6;

void Fill(Mesh& mesh, const Shape& shape) {
    int segments = std::max(shape.segments, MinimumSegmentsAround);
    switch (shape.kind) {
    case ShapeKind::Box: Primitives::Box(mesh, shape.size); break;
    case ShapeKind::RoundedBox:
        // A thin bevel needs one or two steps, and content asks for them: a rounded box is no revolved shape.
        Primitives::RoundedBox(mesh, shape.size, shape.radius,
                               std::clamp(shape.segments, 1, MaximumRoundedEdgeSegments));
        break;
    case ShapeKind::Sphere: Primitives::Sphere(mesh, shape.radius, segments, std::max(segments * 3 / 4, 3)); break;
    case ShapeKind::Capsule: Primitives::Capsule(mesh, shape.radius, shape.height, segments); break;
    case ShapeKind::Cylinder: Primitives::Cylinder(mesh, shape.radius, shape.height, segments); break;
    case ShapeKind::Cone: Primitives::Cone(mesh, shape.radius, shape.height, segments); break;
    case ShapeKind::Torus: Primitives::Torus(mesh, shape.radius, shape.tubeRadius, segments * 3 / 2, segments); break;
    case ShapeKind::Plane: Primitives::Plane(mesh, {shape.size.x, shape.size.z}); break;
    case ShapeKind::Wedge: Primitives::Wedge(mesh, shape.size); break;
    case ShapeKind::Extrusion: Primitives::Extrusion(mesh, shape.outline, shape.depth, shape.bevel); break;
    }
}

} // namespace

Mesh& Shape::SharedMesh() const {
    std::map<std::string, Ref<Mesh>>& meshes = shared->byMeasures;
    const std::string& key = KeyOf(*this);
    auto found = meshes.find(key);
    if (found == meshes.end()) found = meshes.emplace(key, Ref<Mesh>()).first;
    Ref<Mesh>& mesh = found->second;
    if (!mesh) {
        Mesh& made = Mesh::Create("Shape " + MeasuresOf(*this));
        Fill(made, *this);
        mesh = made;
    }
    return *mesh;
}

void Shape::OnCreated() {
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) filter = &Object().AddComponent<MeshFilter>();
    filter->SetSharedMesh(&SharedMesh());
}

} // namespace engine
