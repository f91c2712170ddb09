/*
 * In the late update, casts a ray down from above the shadow and lays the shadow on the surface it
 * hits, facing along the normal and turned with its parent; with no hit the shadow stays where it
 * is.
 */
#include "graphics/effects/raycasted_shadow_imposter.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace octolane {

void RaycastedShadowImposter::OnAuthored() { updateMode = UpdateMode::LateUpdate; }

void RaycastedShadowImposter::OnUpdate() {
    engine::Transform& shadow = Object().GetTransform();
    engine::Vector3 origin = shadow.Position() + engine::Vector3(0, raycastLength, 0);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, engine::Vector3::Down(), hit)) return;
    // With minY 0 and a hit at height -2, the shadow sits at 0.05.
    engine::Vector3 onFloor{hit.point.x, std::max(minY, hit.point.y) + upDecalFromFloor, hit.point.z};
    shadow.SetPosition(onFloor);
    engine::Transform* caster = shadow.Parent();
    shadow.LookAt(onFloor + hit.normal, caster ? caster->Forward() : engine::Vector3::Forward());
}

REFLECT(RaycastedShadowImposter, UpdateableBehaviour) { FIELDS(raycastLength, upDecalFromFloor, minY); }

} // namespace octolane
