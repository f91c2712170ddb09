/*
 * Reads and changes the physics settings kept in the shared simulation. Gravity and layer
 * collisions also have effects held by existing bodies and pairs, so their setters store the value
 * first and then bring those up to date.
 */
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/world/simulation.h"
#include "engine/scene/scene_object.h"

namespace engine {

using namespace detail;

Vector3 Physics::Gravity() { return Sim().settings.gravity; }

void Physics::SetGravity(Vector3 value) {
    // One NaN or infinity would spread through the velocities into the positions of the bodies.
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        Log::Error(
            fmt::format("Physics: a gravity that is not finite ({}, {}, {}) was refused", value.x, value.y, value.z));
        return;
    }
    Simulation& s = Sim();
    s.settings.gravity = value;
    s.world.setGravity(ToBt(value));
    // Bullet keeps gravity per body, and its world setter passes over sleeping ones and knows
    // nothing of UseGravity, so each body is set after the world.
    for (auto& b : s.bodies) {
        bool gravity = b->rigidbody->UseGravity() && !b->rigidbody->IsKinematic();
        b->body->setGravity(gravity ? ToBt(value) : btVector3(0, 0, 0));
        // A sleeping body would otherwise stay where it is under the new gravity.
        b->body->activate(true);
    }
}

bool Physics::QueriesHitTriggers() { return Sim().settings.queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { Sim().settings.queriesHitTriggers = value; }
int Physics::DefaultSolverIterations() { return Sim().settings.solverIterations; }
int Physics::DefaultSolverVelocityIterations() { return Sim().settings.solverVelocityIterations; }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Error(fmt::format("Physics: layers {} and {} are not both between 0 and 31", layerA, layerB));
        return;
    }
    Simulation& s = Sim();
    // The pair filter reads only the row of its first object, so both rows must agree: ignoring 3
    // and 8 clears bit 8 in row 3 and bit 3 in row 8.
    auto set = [&](int row, int column) {
        uint32_t bit = 1u << column;
        uint32_t& mask = s.settings.layerCollisions[static_cast<size_t>(row)];
        mask = ignore ? (mask & ~bit) : (mask | bit);
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Pairs are filtered when they form: everything on those layers is tested afresh.
    for (auto& n : s.colliders)
        if (n->own && (n->layer == layerA || n->layer == layerB)) UpdateOwn(*n);
    // A body is filtered by the layer of its own object, not by those of its parts.
    for (auto& b : s.bodies) {
        int layer = b->rigidbody->Object().Layer();
        if (layer == layerA || layer == layerB) PhysicsWorld::Refresh(*b->rigidbody);
    }
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    // A set bit means that the layers collide, hence the comparison with zero.
    return ((Sim().settings.layerCollisions[static_cast<size_t>(layerA)] >> layerB) & 1u) == 0;
}

void Physics::SyncTransforms() { Sync(); }

} // namespace engine
