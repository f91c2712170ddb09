#pragma once

#include <span>
#include <vector>

#include "engine/math/vector3.h"

/// Ear clipping of a simple outline, concave or not, in x and y. The triangles run clockwise, the engine's front
/// for a viewer looking along +z, whichever way the outline runs.
namespace octolane::Triangulate {

/// Indices into the points, three a triangle; empty for fewer than three points. A self-intersecting outline gives
/// the triangles found before clipping got stuck.
std::vector<int> Points(std::span<const engine::Vector3> points);
/// Positive for a counter-clockwise outline (x right, y up).
float Area(std::span<const engine::Vector3> points);
/// Whether the corner at V[v] is an ear: it turns counter-clockwise and holds no other point of the ring.
bool Snip(std::span<const engine::Vector3> points, int u, int v, int w, int n, std::span<const int> V);
/// Points on an edge count as inside.
bool InsideTriangle(engine::Vector3 A, engine::Vector3 B, engine::Vector3 C, engine::Vector3 P);

} // namespace octolane::Triangulate
