/*
 * Turns an outline of key points, whose edges may be Bezier curves, into a filled mesh. BuildMesh
 * runs the chain: sampled edge points, triangles, texture coordinates, positions on the chosen
 * plane, and lastly the colliders. The outline is handled in flat XY throughout, and only the
 * final vertices depend on the plane. Waking builds the mesh anew but keeps a material that is
 * already there.
 */
#include "graphics/meshes/poly_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/mathf.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/shader.h"
#include "engine/render/scene/mesh_filter.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/geometry/bounds_extensions.h"
#include "foundation/scene/game_object_extensions.h"
#include "graphics/meshes/mesh_util.h"
#include "graphics/meshes/triangulate.h"

namespace octolane {

using engine::Vector2;
using engine::Vector3;

namespace {

// Cross products this small count as zero in LinesIntersect, so nearly parallel lines are never
// divided by a tiny determinant.
constexpr float ParallelTolerance = 1e-5f;
constexpr int SpriteCorners = 4;

/// The two in-plane coordinates of a point on a plane, first then second.
Vector2 InPlane(Vector3 p, SpacePlane plane) {
    switch (plane) {
    case SpacePlane::ForwardXY: return {p.x, p.y};
    case SpacePlane::RightZY: return {p.z, p.y};
    case SpacePlane::TopXZ: return {p.x, p.z};
    }
    return {};
}

// The inverse of InPlane for points that lie on the plane; the third coordinate becomes 0.
Vector3 OnPlane(Vector2 q, SpacePlane plane) {
    switch (plane) {
    case SpacePlane::ForwardXY: return {q.x, q.y, 0};
    case SpacePlane::RightZY: return {0, q.y, q.x};
    case SpacePlane::TopXZ: return {q.x, 0, q.y};
    }
    return {};
}

bool IsPlane(SpacePlane plane) { return plane >= SpacePlane::ForwardXY && plane <= SpacePlane::TopXZ; }

} // namespace

engine::Transform& PolyMesh::GetTransform() const { return Object().GetTransform(); }

void PolyMesh::SetCurveDetail(float value) {
    // Takes effect at the next BuildMesh; nothing is rebuilt here.
    curveDetail = engine::Mathf::Clamp(value, MinCurveDetail, MaxCurveDetail);
}

void PolyMesh::SetSpacePlane(SpacePlane value) {
    if (value == spacePlane) return;
    spacePlane = value;
    BuildMesh();
}

void PolyMesh::SetColor(engine::Color value) {
    // Stored even when there is no material yet, since BuildMaterial applies it later.
    color = value;
    auto* renderer = Object().GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->SharedMaterial()) return;
    engine::Material* own = renderer->GetMaterial();
    own->SetColor(color);
    renderer->SetMaterial(own);
}

std::vector<Vector3> PolyMesh::GetEdgePoints() const {
    std::vector<Vector3> points;
    size_t n = keyPoints.size();
    // Clamped again because the field is reflected and can be set without SetCurveDetail.
    float detail = engine::Mathf::Clamp(curveDetail, MinCurveDetail, MaxCurveDetail);
    for (size_t i = 0; i < n; ++i) {
        // isCurve needs an entry for each key point, and curvePoints must reach the index of every
        // curved edge; at() throws otherwise.
        if (!isCurve.at(i)) {
            points.push_back(keyPoints[i]);
            continue;
        }
        Vector3 from = keyPoints[i];
        // The last edge wraps round to the first key point, which closes the outline.
        Vector3 to = keyPoints[(i + 1) % n];
        Vector3 control = Bezier::Control(from, to, curvePoints.at(i));
        // A detail of 0.25 gives 4 samples, at 0, 0.25, 0.5 and 0.75. The end point is left out
        // because the next edge begins with it.
        auto steps = static_cast<int>(std::ceil(1.0f / detail));
        for (int k = 0; k < steps; ++k)
            points.push_back(Bezier::Curve(from, control, to, static_cast<float>(k) / static_cast<float>(steps)));
    }
    return points;
}

std::vector<Vector2> PolyMesh::TextureCoordinates(const std::vector<Vector3>& points) const {
    std::vector<Vector2> uvs(points.size());
    if (!sprite) {
        // Scale, then rotation, then offset: with scale 2, rotation 90 and no offset, point (4, 0)
        // becomes (2, 0) and then (0, 2). A scale of 0 puts every point at the negated offset.
        float s = uvScale == 0 ? 0 : 1 / uvScale;
        float radians = uvRotation * engine::Mathf::Deg2Rad;
        float cos = std::cos(radians);
        float sin = std::sin(radians);
        for (size_t i = 0; i < points.size(); ++i) {
            Vector2 scaled{s * points[i].x, s * points[i].y};
            uvs[i] = Vector2(scaled.x * cos - scaled.y * sin, scaled.x * sin + scaled.y * cos) - uvPosition;
        }
        return uvs;
    }
    if (deformableSprite) {
        const Vector2 corners[SpriteCorners] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
        // The first four points take the texture's corners clockwise from the top right. Fewer
        // than four make at() throw, and further points keep the default coordinate.
        for (size_t i = 0; i < SpriteCorners; ++i)
            uvs.at(i) = corners[i];
        return uvs;
    }
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max = -min;
    for (const Vector3& p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    Vector2 size = max - min;
    // Stretches the texture over the bounding box: with x from 2 to 6, a point at 3 gets 0.25. The
    // outline needs some extent on both axes, as the size is a divisor.
    for (size_t i = 0; i < points.size(); ++i)
        uvs[i] = {(points[i].x - min.x) / size.x, (points[i].y - min.y) / size.y};
    return uvs;
}

void PolyMesh::BuildMesh() {
    std::vector<Vector3> points = GetEdgePoints();
    std::vector<int> indices = Triangulate::Points(points);
    std::vector<Vector2> uvs = TextureCoordinates(points);
    auto& filter = GameObjectExtensions::GetOrCreateComponent<engine::MeshFilter>(Object());
    // A mesh that someone else put on the filter is theirs to keep.
    if (builtMesh && filter.SharedMesh() == builtMesh.Get()) engine::Destroy(*builtMesh);
    engine::Mesh& mesh = engine::Mesh::Create("PolySprite_Mesh");
    // A copy, since the collider below still needs the flat points; the order is kept, so the
    // triangle indices stay valid.
    std::vector<Vector3> positions = points;
    ToPlanePoints(positions, spacePlane);
    mesh.Clear();
    mesh.SetVertices(positions);
    mesh.SetUvs(uvs);
    mesh.SetTriangles(indices);
    mesh.RecalculateNormals();
    filter.SetMesh(&mesh);
    builtMesh = &mesh;
    UpdateCollider(points, indices);
}

void PolyMesh::BuildMeshIfNeeded() {
    auto* filter = Object().GetComponent<engine::MeshFilter>();
    if (!filter || !filter->SharedMesh()) BuildMesh();
}

void PolyMesh::BuildMaterial() {
    auto* renderer = Object().GetComponent<engine::MeshRenderer>();
    if (!renderer || !engine::Shader::Find("Sprites/Default")) return;
    engine::Material& material = engine::Material::Create("Sprites/Default");
    if (sprite) material.SetMainTexture(sprite->GetTexture());
    material.SetColor(color);
    renderer->SetMaterial(&material);
}

void PolyMesh::BuildMaterialIfNeeded() {
    auto* renderer = Object().GetComponent<engine::MeshRenderer>();
    if (renderer && !renderer->SharedMaterial()) BuildMaterial();
}

Vector3 PolyMesh::ToPlanePoint(Vector3 point, SpacePlane fromPlane, SpacePlane toPlane) {
    if (fromPlane == toPlane || !IsPlane(fromPlane) || !IsPlane(toPlane)) return point;
    // Drops the depth and carries the pair over: (3, 4, 9) from ForwardXY to RightZY becomes (0,
    // 4, 3).
    return OnPlane(InPlane(point, fromPlane), toPlane);
}

std::vector<Vector3> PolyMesh::ToPlanePoints(const std::vector<Vector3>& list, SpacePlane fromPlane,
                                             SpacePlane toPlane) {
    if (fromPlane == toPlane) return list;
    std::vector<Vector3> converted;
    converted.reserve(list.size());
    for (const Vector3& p : list)
        converted.push_back(ToPlanePoint(p, fromPlane, toPlane));
    return converted;
}

std::vector<Vector3>& PolyMesh::ToPlanePoints(std::vector<Vector3>& array, SpacePlane plane) {
    if (plane == SpacePlane::ForwardXY) return array;
    for (Vector3& p : array)
        p = ToPlanePoint(p, SpacePlane::ForwardXY, plane);
    return array;
}

void PolyMesh::UpdateCollider(const std::vector<Vector3>& points, const std::vector<int>& /*tris*/) {
    std::vector<Vector2> outline;
    outline.reserve(points.size());
    for (const Vector3& p : points)
        outline.emplace_back(p.x, p.y);
    // The 2D colliders get the XY outline whatever plane the mesh lies on.
    for (auto* collider : Object().GetComponents<engine::PolygonCollider2D>())
        collider->SetPoints(outline);
}

bool PolyMesh::IsRightTurn(const std::vector<Vector3>& /*points*/, Vector3 a, Vector3 b, Vector3 c) {
    Vector3 ab = b - a;
    Vector3 bc = c - b;
    // The sign of the 2D cross product: (0, 0), (1, 0), (1, -1) gives -1, a right turn. Points on
    // one line give 0 and do not count.
    return ab.x * bc.y - ab.y * bc.x < 0;
}

bool PolyMesh::IntersectsExistingLines(const std::vector<Vector3>& points, Vector3 a, Vector3 b) {
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i)
        if (LinesIntersect(points, a, b, points[i], points[(i + 1) % n])) return true;
    return false;
}

bool PolyMesh::LinesIntersect(const std::vector<Vector3>& /*points*/, Vector3 point1, Vector3 point2, Vector3 point3,
                              Vector3 point4) {
    // Segments that share an endpoint do not count as crossing, so neighbouring edges of an
    // outline pass.
    if (point1 == point3 || point1 == point4 || point2 == point3 || point2 == point4) return false;
    float d = (point2.x - point1.x) * (point4.y - point3.y) - (point2.y - point1.y) * (point4.x - point3.x);
    float na = (point2.x - point1.x) * (point1.y - point3.y) - (point2.y - point1.y) * (point1.x - point3.x);
    float nb = (point1.y - point3.y) * (point4.x - point3.x) - (point1.x - point3.x) * (point4.y - point3.y);
    // Parallel lines count only when both numerators vanish as well, that is, when they lie on one
    // line.
    if (std::abs(d) <= ParallelTolerance) return std::abs(nb) <= ParallelTolerance && std::abs(na) <= ParallelTolerance;
    // ua is the fraction along point3 to point4, ub the one along point1 to point2. For (0, 0) to
    // (2, 2) and (0, 2) to (2, 0), d is -8 and both numerators are -4, so both fractions are 0.5
    // and the segments cross.
    float ua = na / d;
    float ub = nb / d;
    return ua >= 0 && ua <= 1 && ub >= 0 && ub <= 1;
}

void PolyMesh::OnCreated() { MeshUtil::RequireMeshComponents(Object()); }

void PolyMesh::OnWake() {
    BuildMesh();
    BuildMaterialIfNeeded();
}

REFLECT(PolyMesh, engine::Component) {
    FIELDS(spacePlane, keyPoints, curvePoints, isCurve, curveDetail, uvPosition, uvScale, uvRotation, sprite,
           deformableSprite, color, colliderDepth, buildColliderEdges, buildColliderFront);
}

} // namespace octolane
