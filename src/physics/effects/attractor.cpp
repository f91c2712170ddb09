/*
 * Pulls each listed body toward its own share of a mesh's vertices on physics steps. Bodies enter
 * the pulled list directly, or from a waiting list once they are near; AttractorActivationRadius
 * keeps a second waiting list, measured from its own object, that feeds the same pulled list. The
 * vertices are copied on enabling, so later changes to the mesh show only after enabling again.
 */
#include "physics/effects/attractor.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"
#include "foundation/collections/list_and_array_extensions.h"

namespace octolane {

using engine::Rigidbody;
using engine::Vector3;

void MoveBodiesWithin(std::vector<engine::Ref<Rigidbody>>& waiting, Vector3 point, float distance,
                      std::vector<engine::Ref<Rigidbody>>& attracted) {
    for (size_t i = 0; i < waiting.size();) {
        Rigidbody* body = waiting[i].Get();
        // A lost body stays in the waiting list, and one exactly at the distance keeps waiting.
        if (!body || Vector3::Distance(body->Position(), point) >= distance) {
            ++i;
            continue;
        }
        attracted.push_back(body);
        // The last body lands in slot i, so i must not advance or that body would be skipped.
        // Taking A from [A, B, C] leaves [C, B], and C is looked at next. The list's order is not
        // kept.
        ListAndArrayExtensions::RemoveBySwappingWithLast(waiting, static_cast<int>(i));
    }
}

void Attractor::MeshTarget::Initialize(engine::MeshFilter* meshFilter) {
    mf = meshFilter;
    TargetType = meshFilter ? MeshTargetType::MeshFilter : MeshTargetType::Missing;
}

void Attractor::MeshTarget::GetMesh(engine::Ref<engine::Mesh>& targetMesh) const {
    // A missing target leaves the caller's mesh as it was, so one assigned earlier stays in use.
    if (TargetType == MeshTargetType::MeshFilter) targetMesh = mf->GetMesh();
}

int Attractor::MeshTarget::GetVertexCount() const {
    if (TargetType != MeshTargetType::MeshFilter || !mf->SharedMesh()) return 0;
    return static_cast<int>(mf->SharedMesh()->Vertices().size());
}

void Attractor::Add(Rigidbody& rigidbody) {
    if (activationMode == ActivationMode::Distance)
        waitingForActivationList.push_back(&rigidbody);
    else
        attractedList.push_back(&rigidbody);
}

void Attractor::OnWake() {
    target = {};
    // The pull is computed from the fixed step, so it has to run once a physics step.
    updateMode = UpdateMode::FixedUpdate;
}

void Attractor::OnEnable() {
    UpdateableBehaviour::OnEnable();
    if (!attractorMesh) attractorMesh = &Object();
    if (!attractorTransform) attractorTransform = &GetTransform();
    target.Initialize(attractorMesh->GetComponent<engine::MeshFilter>());
    if (target.TargetType == MeshTargetType::Missing)
        engine::Log::Error("The attractor's target has neither a mesh filter nor a skinned mesh renderer", this);
    target.GetMesh(mesh);
    vertices = mesh ? mesh->Vertices() : std::vector<Vector3>{};
}

void Attractor::OnUpdate() {
    // Comes before the bodies are counted, so one that has just come near is pulled in the same
    // step.
    ActivateNearBodies();
    const size_t vertexCount = vertices.size();
    const size_t bodyCount = attractedList.size();
    if (vertexCount == 0) return;
    const engine::Matrix4x4& toWorld = attractorTransform->LocalToWorldMatrix();
    // As an impulse, a force of 2 with a step of 0.02 adds 0.04 units a second to a unit mass.
    const float pull = force * static_cast<float>(engine::Time::FixedDelta());
    for (size_t i = 0; i < bodyCount; ++i) {
        Rigidbody* body = attractedList[i].Get();
        if (!body) continue;
        // Spreads the bodies over the vertices: 4 bodies on 100 vertices take 0, 25, 50 and 75,
        // while 6 bodies on 3 vertices share them in pairs. Since i is below the body count, the
        // index stays in range. A longer list changes which vertex a body gets.
        Vector3 offset = toWorld.MultiplyPoint(vertices[i * vertexCount / bodyCount]) - body->Position();
        if (attractionMode == AttractionMode::Distance && offset.Magnitude() >= attractionDistance) continue;
        body->AddForce(offset.Normalized() * pull, engine::ForceMode::Impulse);
    }
}

void Attractor::ActivateNearBodies() {
    MoveBodiesWithin(waitingForActivationList, GetTransform().Position(), activationDistance, attractedList);
}

void AttractorActivationRadius::OnWake() {
    if (!attractor) attractor = GetComponent<Attractor>();
}

void AttractorActivationRadius::OnPhysicsStep() {
    // Hands bodies straight to the pulled list, whatever the attractor's own activation mode.
    MoveBodiesWithin(attracted, GetTransform().Position(), activationDistance, attractor->attractedList);
}

REFLECT_ENUM(AttractorActivationMode, Immediate, Distance);
REFLECT_ENUM(AttractorAttractionMode, Continuous, Distance);
REFLECT(Attractor, UpdateableBehaviour) {
    FIELDS(attractorTransform, attractorMesh, activationMode, activationDistance, waitingForActivationList,
           attractionMode, attractionDistance, force, attractedList);
}
REFLECT(AttractorActivationRadius, engine::Component) { FIELDS(attractor, activationDistance, attracted); }

} // namespace octolane
