#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/physic_material.h"
#include "engine/physics/world/simulation.h"

namespace engine::detail {

namespace {

constexpr float EdgeSnapCosine = 0.7f; ///< Contacts within about 45° of a box face take its normal.
constexpr float FaceTolerance = 0.01f; ///< Units off a face plane at which a point is still on it.

/// What one side brings to a contact: its material's values, or the defaults when it has none.
struct Surface {
    float friction = 0.6f;
    float bounciness = 0.0f;
    MaterialCombine frictionCombine = MaterialCombine::Average;
    MaterialCombine bounceCombine = MaterialCombine::Average;

    explicit Surface(const ColliderNative* n) {
        const PhysicMaterial* material = n ? n->collider->GetMaterial() : nullptr;
        if (!material) return;
        friction = material->friction;
        bounciness = material->bounciness;
        frictionCombine = material->frictionCombine;
        bounceCombine = material->bounceCombine;
    }
};

/// A contact near the edge of a static box takes the normal of the face it lies on, when that is close to its own:
/// a body that slides from one block onto the next, flush one, then meets no edge.
void SnapToBoxFace(btManifoldPoint& point, const btCollisionObjectWrapper* boxWrap, bool boxIsB) {
    if (!boxWrap->getCollisionObject()->isStaticOrKinematicObject()) return;
    const btCollisionShape* shape = boxWrap->getCollisionShape();
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return;
    const auto* box = static_cast<const btBoxShape*>(shape);
    const btTransform& pose = boxWrap->getWorldTransform();
    // The normal points from B toward A; seen from the box it points outward.
    btVector3 outward = boxIsB ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    btVector3 local = pose.getBasis().transpose() * outward;
    int axis = local.absolute().maxAxis();
    btVector3 faceLocal(0, 0, 0);
    faceLocal[axis] = local[axis] > 0 ? 1.0f : -1.0f;
    btVector3 face = pose.getBasis() * faceLocal;
    float cosine = face.dot(outward);
    if (cosine < EdgeSnapCosine || cosine > 1.0f - 1e-6f) return;
    btVector3 onBox = boxIsB ? point.m_positionWorldOnB : point.m_positionWorldOnA;
    btVector3 onBoxLocal = pose.invXform(onBox);
    float half = box->getHalfExtentsWithMargin()[axis];
    if (std::fabs(std::fabs(onBoxLocal[axis]) - half) > FaceTolerance) return;
    float depth = point.m_distance1 * cosine;
    point.m_normalWorldOnB = boxIsB ? face : -face;
    point.m_distance1 = depth;
    if (boxIsB)
        point.m_positionWorldOnA = point.m_positionWorldOnB + point.m_normalWorldOnB * depth;
    else
        point.m_positionWorldOnB = point.m_positionWorldOnA - point.m_normalWorldOnB * depth;
}

} // namespace

bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                  const btCollisionObjectWrapper* wrap1, int, int index1) {
    ColliderNative* a = PartOf(wrap0->getCollisionObject(), index0);
    ColliderNative* b = PartOf(wrap1->getCollisionObject(), index1);
    Surface sa(a), sb(b);
    point.m_combinedFriction =
        PhysicMaterial::Combine(sa.friction, sa.frictionCombine, sb.friction, sb.frictionCombine);
    point.m_combinedRestitution =
        PhysicMaterial::Combine(sa.bounciness, sa.bounceCombine, sb.bounciness, sb.bounceCombine);
    if (b && b->edgeInfo && wrap1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(point, wrap1, wrap0, 0, index1);
    else if (a && a->edgeInfo && wrap0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE)
        btAdjustInternalEdgeContacts(point, wrap0, wrap1, 0, index0);
    SnapToBoxFace(point, wrap1, true);
    SnapToBoxFace(point, wrap0, false);
    return true;
}

} // namespace engine::detail
