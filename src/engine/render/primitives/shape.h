#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;

enum class ShapeKind { Box, RoundedBox, Sphere, Capsule, Cylinder, Cone, Torus, Plane, Wedge, Extrusion };

/// A primitive that content composes models from: it gives its object's mesh filter the mesh of its shape. Shapes of
/// the same kind and measures share one mesh, so that their copies draw together.
class Shape : public Component {
public:
    ShapeKind kind = ShapeKind::Box;
    Vector3 size = Vector3::One(); ///< Box, rounded box, wedge; x and z for a plane.
    float radius = 0.5f;           ///< Sphere, capsule, cylinder, cone, torus; the corners of a rounded box.
    float height = 1.0f;           ///< Capsule, cylinder, cone.
    float tubeRadius = 0.15f;      ///< Torus.
    int segments = 16;             ///< Around curved surfaces (3 at least); for a rounded box, 1 to 6 steps a bevel.
    std::vector<Vector2> outline;  ///< Extrusion: a polygon in the x-y plane, either winding.
    float depth = 1.0f;            ///< Extrusion, along z.
    float bevel = 0.0f;            ///< Extrusion's edges.

    void OnCreated() override;

    /// The shared mesh of these measures, made on first use in a run.
    Mesh& SharedMesh() const;
};

} // namespace engine
