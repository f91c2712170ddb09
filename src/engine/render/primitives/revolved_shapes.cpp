/*
 * Builds the round primitives by turning a profile, a list of points in the plane of radius and
 * height, about the y axis. Each shape clamps its counts, lists its profile, has Revolve add the
 * curved side to a local MeshBuilder, adds a Disc for a flat end where it has one, and has the
 * builder fill the mesh last. The helpers divide by their counts, so the clamps must come first.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/render/primitives/mesh_builder.h"
#include "engine/render/primitives/primitives.h"

namespace engine::Primitives {
namespace {

/// A point of a profile in the plane of radius and height, with its normal in that plane and its v coordinate.
struct ProfilePoint {
    float radius;
    float y;
    float normalRadius;
    float normalY;
    float v;
};

/// Turns a profile about the y axis; the seam gets its own column so that u runs 0..1.
void Revolve(MeshBuilder& builder, const std::vector<ProfilePoint>& profile, int segments) {
    int first = -1;
    for (const ProfilePoint& p : profile)
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / segments;
            // Angle 0 points along +z and a quarter turn along +x: with 4 segments, s = 1 gives u
            // = 0.25 and the direction (1, 0, 0).
            float angle = 2.0f * Mathf::Pi * u;
            Vector3 around{std::sin(angle), 0, std::cos(angle)};
            Vector3 position = around * p.radius + Vector3{0, p.y, 0};
            Vector3 normal = (around * p.normalRadius + Vector3{0, p.normalY, 0}).Normalized();
            int index = builder.AddVertex(position, normal, {u, p.v});
            if (first < 0) first = index;
        }
    // The grid is given by its first index and its size alone, so the vertices must go in row by
    // row with nothing added between them. A sphere of 16 segments and 12 rings makes 13 rows of
    // 17.
    builder.AddGrid(first, static_cast<int>(profile.size()), segments + 1);
}

/// A flat disc at height y, facing up or down.
void Disc(MeshBuilder& builder, float radius, float y, bool facingUp, int segments) {
    Vector3 normal = facingUp ? Vector3::Up() : Vector3::Down();
    int center = builder.AddVertex({0, y, 0}, normal, {0.5f, 0.5f});
    int first = -1;
    // The rim repeats positions of the side, because its vertices need the disc's own normal.
    for (int s = 0; s <= segments; ++s) {
        float angle = 2.0f * Mathf::Pi * static_cast<float>(s) / segments;
        float x = std::sin(angle), z = std::cos(angle);
        int index = builder.AddVertex({x * radius, y, z * radius}, normal, {0.5f + 0.5f * x, 0.5f + 0.5f * z});
        if (first < 0) first = index;
    }
    for (int s = 0; s < segments; ++s)
        builder.AddTriangle(center, first + s, first + s + 1, normal);
}

// Appends a circular arc to the profile, both ends included; v grows with height and not with arc
// length. The cosine and sine serve as the normal too, so it has unit length. Steps must be above
// 0.
void Arc(std::vector<ProfilePoint>& profile, float radius, float centerY, float fromDegrees, float toDegrees, int steps,
         float bottom, float height) {
    for (int k = 0; k <= steps; ++k) {
        float angle = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(k) / steps) * Mathf::Deg2Rad;
        float c = std::cos(angle), s = std::sin(angle);
        float y = centerY + radius * s;
        profile.push_back({radius * c, y, c, s, height > 0 ? (y - bottom) / height : 0.0f});
    }
}

} // namespace

void Sphere(Mesh& mesh, float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    // With a single ring both points would lie on the axis and enclose nothing.
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> profile;
    Arc(profile, radius, 0, -90, 90, rings, -radius, 2 * radius);
    MeshBuilder builder;
    Revolve(builder, profile, segments);
    builder.Fill(mesh);
}

void Capsule(Mesh& mesh, float radius, float height, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    // A height too small for the two half spheres is raised until they just meet.
    height = std::max(height, 2 * radius);
    float straight = height * 0.5f - radius;
    std::vector<ProfilePoint> profile;
    // No profile points are needed for the straight side: the grid joins the last row of this arc
    // to the first of the next. For radius 0.5 and height 2, the arcs end and start at y = -0.5
    // and 0.5, with v = 0.25 and 0.75.
    Arc(profile, radius, -straight, -90, 0, rings, -height * 0.5f, height);
    Arc(profile, radius, straight, 0, 90, rings, -height * 0.5f, height);
    MeshBuilder builder;
    Revolve(builder, profile, segments);
    builder.Fill(mesh);
}

void Cylinder(Mesh& mesh, float radius, float height, int segments) {
    segments = std::max(segments, 3);
    float half = height * 0.5f;
    MeshBuilder builder;
    Revolve(builder, {{radius, -half, 1, 0, 0}, {radius, half, 1, 0, 1}}, segments);
    Disc(builder, radius, half, true, segments);
    Disc(builder, radius, -half, false, segments);
    builder.Fill(mesh);
}

void Cone(Mesh& mesh, float radius, float height, int segments) {
    segments = std::max(segments, 3);
    float half = height * 0.5f;
    // The side's normal leans up by the slope, the same along the whole line from base to tip.
    Vector2 slope = Vector2{height, radius}.Normalized();
    MeshBuilder builder;
    // The tip is a full row of vertices at one position, so that each keeps the normal of its own
    // direction.
    Revolve(builder, {{radius, -half, slope.x, slope.y, 0}, {0, half, slope.x, slope.y, 1}}, segments);
    Disc(builder, radius, -half, false, segments);
    builder.Fill(mesh);
}

void Torus(Mesh& mesh, float radius, float tubeRadius, int segments, int tubeSegments) {
    segments = std::max(segments, 3);
    tubeSegments = std::max(tubeSegments, 3);
    std::vector<ProfilePoint> profile;
    // The last point repeats the first with v = 1, so that the texture closes around the tube
    // without running backwards.
    for (int k = 0; k <= tubeSegments; ++k) {
        float v = static_cast<float>(k) / tubeSegments;
        float angle = 2.0f * Mathf::Pi * v;
        float c = std::cos(angle), s = std::sin(angle);
        profile.push_back({radius + tubeRadius * c, tubeRadius * s, c, s, v});
    }
    MeshBuilder builder;
    Revolve(builder, profile, segments);
    builder.Fill(mesh);
}

} // namespace engine::Primitives
