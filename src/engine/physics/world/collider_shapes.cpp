/*
 * Turns a collider's described shape and scale into a Bullet shape, and estimates the volumes by
 * which Gather shares out a body's mass. SyncCollider calls BuildShape when the shape or scale
 * changes, and a null result means that the collider takes no part. A triangle mesh leans on
 * buffers kept in the ColliderNative, which have to last as long as the shape.
 */
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <algorithm>

#include "engine/physics/world/simulation.h"

namespace engine::detail {

namespace {
constexpr float MinimumExtent = 1e-6f; ///< Below this a shape has collapsed and takes no part.
} // namespace

/// The volume that shares a body's mass out among its parts.
float Volume(const ColliderShape& shapeOf, Vector3 scale) {
    Vector3 s = Abs(scale);
    float maxScale = std::max({s.x, s.y, s.z});
    switch (shapeOf.kind) {
    case ColliderShape::Kind::Box: return std::fabs(shapeOf.size.x * shapeOf.size.y * shapeOf.size.z) * s.x * s.y * s.z;
    // A sphere stays round under uneven scale and takes the largest axis.
    case ColliderShape::Kind::Sphere: return 4.18879f * std::pow(shapeOf.radius * maxScale, 3.0f);
    case ColliderShape::Kind::Capsule: {
        float r = shapeOf.radius * maxScale;
        float length = std::max(shapeOf.height * s[shapeOf.direction] - 2 * r, 0.0f);
        return 3.14159265f * r * r * length + 4.18879f * r * r * r;
    }
    // Other kinds count as 1 whatever their size: a mesh beside a box of volume 3 gets a quarter
    // of the mass.
    default: return 1.0f;
    }
}

// With forceConvex, which SyncCollider sets for colliders on a body, a triangle mesh becomes its
// convex hull, as Bullet's triangle meshes are meant for things that do not move by physics.
Owned<btCollisionShape> BuildShape(ColliderNative& n, Vector3 scale, bool forceConvex) {
    const ColliderShape& shapeOf = n.shapeOf;
    Vector3 s = Abs(scale);
    float maxScale = std::max({s.x, s.y, s.z});
    switch (shapeOf.kind) {
    case ColliderShape::Kind::None: return nullptr;
    case ColliderShape::Kind::Box: {
        Vector3 half = Abs(Vector3::Scale(shapeOf.size, s)) * 0.5f;
        float smallest = std::min({half.x, half.y, half.z});
        // Tests the largest side, so a box that is flat on one axis is kept and only one collapsed
        // on all three is dropped.
        if (std::max({half.x, half.y, half.z}) < MinimumExtent) return nullptr;
        auto box = MakeOwned<btBoxShape>(ToBt(half));
        // The margin lies inside the box, so its outer faces are exact; a flat box needs a smaller one.
        box->setMargin(std::min(box->getMargin(), std::max(smallest, 0.0f)));
        return box;
    }
    case ColliderShape::Kind::Sphere: {
        float r = std::fabs(shapeOf.radius) * maxScale;
        if (r < MinimumExtent) return nullptr;
        return MakeOwned<btSphereShape>(r);
    }
    case ColliderShape::Kind::Capsule: {
        int axis = std::clamp(shapeOf.direction, 0, 2);
        // The radius follows the larger scale across the axis: 3 for an upright capsule scaled by
        // (2, 1, 3).
        float across = axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
        float r = std::fabs(shapeOf.radius) * across;
        if (r < MinimumExtent) return nullptr;
        // Height includes the round ends while Bullet wants the distance between their centres:
        // height 2 at radius 0.5 gives 1. A height below the diameter leaves a sphere.
        float length = std::max(std::fabs(shapeOf.height) * s[axis] - 2 * r, 0.0f);
        if (axis == 0) return MakeOwned<btCapsuleShapeX>(r, length);
        if (axis == 2) return MakeOwned<btCapsuleShapeZ>(r, length);
        return MakeOwned<btCapsuleShape>(r, length);
    }
    case ColliderShape::Kind::Mesh:
    case ColliderShape::Kind::ConvexMesh: {
        if (!shapeOf.vertices || shapeOf.vertices->empty() || maxScale < MinimumExtent) return nullptr;
        bool convex = forceConvex || shapeOf.kind == ColliderShape::Kind::ConvexMesh;
        if (convex) {
            auto hull = MakeOwned<btConvexHullShape>();
            for (Vector3 v : *shapeOf.vertices)
                hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
            // Points were added without updating the bounds, which are worked out once here.
            hull->recalcLocalAabb();
            hull->setMargin(0);
            return hull;
        }
        if (!shapeOf.triangles || shapeOf.triangles->size() < 3) return nullptr;
        // Bullet keeps pointers into these arrays instead of copying them, so they must not be
        // resized or freed while the mesh shape is in use.
        n.meshVertices = *shapeOf.vertices;
        // Drops an unfinished last triangle: 8 indices become 6.
        n.meshTriangles.assign(shapeOf.triangles->begin(), shapeOf.triangles->end() - shapeOf.triangles->size() % 3);
        // An index outside the vertices is pointed at the first one, so that Bullet does not read
        // beyond the array.
        for (int& index : n.meshTriangles)
            if (index < 0 || index >= static_cast<int>(n.meshVertices.size())) index = 0;
        // Reading vertices as btScalar relies on Vector3 starting with its three floats; its size
        // is the stride.
        n.meshData = MakeOwned<btTriangleIndexVertexArray>(
            static_cast<int>(n.meshTriangles.size() / 3), n.meshTriangles.data(), 3 * static_cast<int>(sizeof(int)),
            static_cast<int>(n.meshVertices.size()), reinterpret_cast<btScalar*>(n.meshVertices.data()),
            static_cast<int>(sizeof(Vector3)));
        auto mesh = MakeOwned<btBvhTriangleMeshShape>(n.meshData.get(), true);
        mesh->setLocalScaling(ToBt(scale));
        mesh->setMargin(0);
        // Contacts on the shared edges of neighbouring triangles take the faces' normals, so nothing bumps there.
        n.edgeInfo = std::make_unique<btTriangleInfoMap>();
        // Comes after the scaling, since the edges are measured on the scaled triangles. The shape
        // keeps only a pointer to the map, which n owns.
        btGenerateInternalEdgeInfo(mesh.get(), n.edgeInfo.get());
        return mesh;
    }
    }
    return nullptr;
}

} // namespace engine::detail
