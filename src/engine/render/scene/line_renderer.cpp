/*
 * Turns a list of points into a strip of quads, rebuilt for the camera position of each draw list.
 * Collect brings the points into world space in scratch, and DrawRibbon has BuildRibbon fill the
 * mesh, then adds an item with an identity matrix because the vertices are in world space already.
 * The one mesh is made on first use, refilled after that and destroyed with the component.
 */
#include "engine/render/scene/line_renderer.h"

#include "engine/math/mathf.h"
#include "engine/render/resources/default_materials.h"
#include "engine/render/resources/shader.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {

REFLECT(LineRenderer, Renderer) { FIELDS(positions, startWidth, endWidth, startColor, endColor, useWorldSpace, loop); }

void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

// The checked access throws for an index past the end, and for a negative one too, which becomes a
// huge size_t.
void LineRenderer::SetPosition(int index, Vector3 position) { positions.at(static_cast<size_t>(index)) = position; }

void LineRenderer::SetPositions(std::span<const Vector3> values) { positions.assign(values.begin(), values.end()); }

void LineRenderer::WorldPoints(std::vector<Vector3>& result) const {
    result.clear();
    if (useWorldSpace) {
        result.insert(result.end(), positions.begin(), positions.end());
        return;
    }
    const Transform& transform = GetTransform();
    for (const Vector3& p : positions)
        result.push_back(transform.TransformPoint(p));
}

Mesh& LineRenderer::RibbonMesh() {
    if (!ribbon) {
        Mesh& mesh = Mesh::Create("Line");
        mesh.MarkDynamic();
        ribbon = mesh;
    }
    return *ribbon;
}

void LineRenderer::BuildRibbon(std::span<const Vector3> points, const Vector3& cameraPosition, bool closed) {
    ribbonVertices.clear();
    ribbonColors.clear();
    ribbonUvs.clear();
    ribbonIndices.clear();
    size_t count = points.size();
    // A closed ribbon repeats its first point as a last row with a t of its own: 4 points make 5
    // rows at t 0, 0.25, 0.5, 0.75 and 1, joined by 4 quads. The modulo below needs at least one
    // point, which DrawRibbon ensures.
    size_t rows = closed ? count + 1 : count;
    for (size_t row = 0; row < rows; ++row) {
        size_t i = row % count;
        float t = rows > 1 ? static_cast<float>(row) / static_cast<float>(rows - 1) : 0.0f;
        // The direction runs from the point before to the point after, so a corner's edge is
        // shared by both segments. An open line's ends use themselves as the absent neighbour; a
        // closed one wraps around.
        Vector3 previous = row > 0 ? points[(row - 1) % count] : (closed ? points[count - 1] : points[i]);
        Vector3 next = row + 1 < rows ? points[(row + 1) % count] : (closed ? points[1 % count] : points[i]);
        Vector3 tangent = (next - previous).Normalized();
        Vector3 toCamera = (cameraPosition - points[i]).Normalized();
        Vector3 side = Vector3::Cross(tangent, toCamera).Normalized();
        float halfWidth = Mathf::Lerp(startWidth, endWidth, t) * 0.5f;
        Color color = Color::Lerp(startColor, endColor, t);
        ribbonVertices.push_back(points[i] - side * halfWidth);
        ribbonVertices.push_back(points[i] + side * halfWidth);
        ribbonColors.push_back(color);
        ribbonColors.push_back(color);
        ribbonUvs.push_back({t, 0});
        ribbonUvs.push_back({t, 1});
        if (row == 0) continue;
        // Row r owns vertices 2r and 2r + 1, so row 2 joins 2, 3 to 4, 5 with the triangles 2 3 5
        // and 2 5 4.
        int a = static_cast<int>(row - 1) * 2, b = a + 1, c = a + 2, d = a + 3;
        int quad[6] = {a, b, d, a, d, c};
        ribbonIndices.insert(ribbonIndices.end(), quad, quad + 6);
    }
    Mesh& mesh = RibbonMesh();
    // The old triangles go first, so that none refers past the end of a shorter vertex list.
    mesh.SetTriangles({}, 0, false);
    mesh.SetVertices(ribbonVertices);
    mesh.SetColors(std::span<const Color>(ribbonColors));
    mesh.SetUvs(ribbonUvs);
    mesh.SetTriangles(ribbonIndices, 0, false);
}

Bounds LineRenderer::GetBounds() const {
    std::vector<Vector3> points;
    WorldPoints(points);
    if (points.empty()) return {GetTransform().Position(), Vector3::Zero()};
    Bounds bounds{points[0], Vector3::Zero()};
    for (const Vector3& p : points)
        bounds.Encapsulate(p);
    // The points run along the ribbon's middle, so the box grows by the larger width to take in
    // its edges.
    bounds.Expand(Mathf::Max(startWidth, endWidth));
    return bounds;
}

void LineRenderer::Collect(DrawList& list) {
    WorldPoints(scratch);
    DrawRibbon(list, scratch, loop);
}

void LineRenderer::DrawRibbon(DrawList& list, std::span<const Vector3> worldPoints, bool closed) {
    if (worldPoints.size() < 2) return;
    BuildRibbon(worldPoints, list.cameraPosition, closed);
    Mesh& mesh = RibbonMesh();
    Material* material = SharedMaterial();
    if (!material) material = &DefaultMaterials::Sprite();
    DrawItem item = MakeItem(mesh, 0, material, Matrix4x4::Identity(), mesh.GetBounds());
    item.castShadows = false;
    list.Add(item);
}

void LineRenderer::OnDestroy() {
    Renderer::OnDestroy();
    if (Mesh* mesh = ribbon.Get()) Destroy(*mesh);
}

} // namespace engine
