#pragma once

#include <span>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/resources/mesh.h"

namespace engine {

/// The shapes that content composes into toy-like models. Each fills a mesh in place (one submesh), centred on the
/// origin unless said otherwise, with outward normals, UVs of 0..1 and clockwise front faces. Curved surfaces take a
/// number of segments around; flat faces get their own vertices, so that edges stay crisp.
namespace Primitives {

void Box(Mesh& mesh, Vector3 size = Vector3::One());
/// A box whose edges and corners are rounded by the radius (clamped to half the smallest side).
void RoundedBox(Mesh& mesh, Vector3 size = Vector3::One(), float radius = 0.1f, int segments = 3);
void Sphere(Mesh& mesh, float radius = 0.5f, int segments = 16, int rings = 12);
/// Along y: a cylinder of the height with two half spheres; the height includes them.
void Capsule(Mesh& mesh, float radius = 0.5f, float height = 2.0f, int segments = 16, int rings = 8);
/// Along y, from -height/2 to height/2, with caps.
void Cylinder(Mesh& mesh, float radius = 0.5f, float height = 1.0f, int segments = 16);
/// Along y, base at -height/2, tip at height/2.
void Cone(Mesh& mesh, float radius = 0.5f, float height = 1.0f, int segments = 16);
/// In the x-z plane: the ring's radius and the tube's.
void Torus(Mesh& mesh, float radius = 0.5f, float tubeRadius = 0.15f, int segments = 24, int tubeSegments = 12);
/// In the x-z plane, facing up.
void Plane(Mesh& mesh, Vector2 size = Vector2::One(), int cells = 1);
/// A ramp: the bottom face and the back face (at +z) full size, the slope rising from the front edge to the back.
void Wedge(Mesh& mesh, Vector3 size = Vector3::One());
/// A polygon of the x-y plane (its points in either winding) extruded along z from -depth/2 to depth/2, with its
/// edges bevelled by the amount when it is above 0. Concave outlines are fine.
void Extrusion(Mesh& mesh, std::span<const Vector2> outline, float depth = 1.0f, float bevel = 0.0f);

} // namespace Primitives
} // namespace engine
