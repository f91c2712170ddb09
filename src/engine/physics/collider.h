#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;

namespace detail {
struct ColliderNative;
}

/// The geometry of a collider in its own space, before the transform's scale: what the simulation builds its
/// shape from.
struct ColliderShape {
    enum class Kind { None, Box, Sphere, Capsule, Mesh, ConvexMesh };
    Kind kind = Kind::None;
    Vector3 center;
    Vector3 size;                                   ///< Box: full size.
    float radius = 0.0f;                            ///< Sphere, capsule.
    float height = 0.0f;                            ///< Capsule: end to end, caps included.
    int direction = 1;                              ///< Capsule: the axis of its length, 0 x, 1 y, 2 z.
    const std::vector<Vector3>* vertices = nullptr; ///< Meshes.
    const std::vector<int>* triangles = nullptr;    ///< Meshes: three vertex indices a triangle.
};

/// A shape on a scene object that collides, is hit by queries, or, as a trigger, reports what enters it. Under a
/// rigidbody it becomes part of that body; without one it is static.
class Collider : public Component {
public:
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    PhysicMaterial* GetMaterial() const { return material.Get(); }
    void SetMaterial(PhysicMaterial* value);
    /// Whether queries and contacts may see it; only true while it is active and enabled.
    bool IsRegistered() const { return native != nullptr; }

    /// The body this collider belongs to: the nearest one on its object or above it.
    Rigidbody* AttachedRigidbody() const;
    /// The world box around the collider, with no margin; empty at the transform's position when it is not active.
    Bounds GetBounds() const;
    /// The point of the collider nearest to the given world point; the point itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// Whether the world point lies inside (or on) the collider's shape.
    bool ContainsPoint(Vector3 point) const;
    /// Casts a ray against this collider alone.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    /// The shape in the collider's own space.
    virtual ColliderShape Shape() const = 0;

    ~Collider() override;
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Subclasses call it when their geometry changes, so that the simulation rebuilds the shape.
    void ShapeChanged();

    bool isTrigger = false;
    Ref<PhysicMaterial> material;

private:
    REFLECT_FRIEND(Collider);
    friend struct detail::ColliderNative;
    friend class PhysicsWorld;

    detail::ColliderNative* native = nullptr; ///< Owned by the simulation while registered.
    /// The simulation's record made for it as it was created, which its first registration takes: so that a
    /// collider of a level's inactive object that play enables costs that frame no allocation.
    detail::ColliderNative* room = nullptr;
};

/// A box, centred on `center`, of the given size in the object's space.
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);
    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);
    ColliderShape Shape() const override;

private:
    REFLECT_FRIEND(BoxCollider);
    Vector3 center;
    Vector3 size = Vector3::One();
};

/// A ball; a scale that is not uniform takes its largest axis.
class SphereCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);
    float Radius() const { return radius; }
    void SetRadius(float value);
    ColliderShape Shape() const override;

private:
    REFLECT_FRIEND(SphereCollider);
    Vector3 center;
    float radius = 0.5f;
};

/// A cylinder with half balls at its ends, along one of the object's axes.
class CapsuleCollider : public Collider {
public:
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    /// 0 along x, 1 along y, 2 along z.
    int Direction() const { return direction; }
    ColliderShape Shape() const override;

private:
    REFLECT_FRIEND(CapsuleCollider);
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f; ///< End to end, caps included.
    int direction = 1;
};

/// Triangles, or their convex hull, in the object's space. Without `convex` it suits static ground and walls
/// (and kinematic bodies); a moving body takes the hull.
class MeshCollider : public Collider {
public:
    /// Takes a copy of the vertices and of the triangle list (three indices a triangle).
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    /// Takes the vertices and the triangles of every submesh of a drawn mesh; a mesh edited later is taken again by
    /// calling this once more.
    void SetSharedMesh(Mesh* mesh);
    Mesh* SharedMesh() const;
    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<int>& Triangles() const { return triangles; }
    ColliderShape Shape() const override;
    void OnEnable() override;

private:
    REFLECT_FRIEND(MeshCollider);
    void TakeSharedMesh();

    Ref<Mesh> sharedMesh;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    bool convex = false;
};

} // namespace engine
