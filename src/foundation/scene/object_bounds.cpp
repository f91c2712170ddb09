/*
 * Measures renderers and colliders, singly or over a hierarchy. For renderers, GetBounds with
 * FullHierarchy and GetChildBounds call each other down the tree, and each level hands its union
 * up. For colliders, GetColliderBounds folds one flat search result through EncapsulateBounds.
 */
#include "foundation/scene/object_bounds.h"

#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/sprite_renderer.h"
#include "foundation/vectors/vector3_extensions.h"

namespace octolane {

using engine::Bounds;
using engine::Collider;
using engine::SceneObject;
using engine::Vector3;

namespace {

bool IsEmpty(const Bounds& bounds) { return bounds.Size() == Vector3::Zero(); }

void Merge(Bounds& into, const Bounds& box) {
    if (IsEmpty(into))
        into = box;
    else
        into.Encapsulate(box);
}

// A mesh renderer wins over a sprite renderer on the same object; with neither the result is null,
// and callers must check for it.
const engine::Renderer* RendererOf(const SceneObject& object) {
    if (const auto* mesh = object.GetComponent<engine::MeshRenderer>()) return mesh;
    return object.GetComponent<engine::SpriteRenderer>();
}

} // namespace

namespace GameObjectExtensions {

Collider* GetCollider(const SceneObject& object, GetColliderOption option) {
    for (Collider* collider : object.GetComponents<Collider>()) {
        if (collider->IsDestroying()) continue;
        // The right-hand comparison is true for Trigger and false for NonTrigger, so a single
        // equality test serves both options.
        if (option == GetColliderOption::Any || collider->IsTrigger() == (option == GetColliderOption::Trigger))
            return collider;
    }
    return nullptr;
}

Bounds GetBounds(const Collider& collider) {
    Bounds world = collider.GetBounds();
    const auto* mesh = dynamic_cast<const engine::MeshCollider*>(&collider);
    if (!mesh) return world;
    // The mesh's own box, neither scaled nor turned, as it has always been measured.
    Bounds local = mesh->Vertices().empty() ? Bounds{} : Vector3Extensions::ComputeBounds(mesh->Vertices());
    // A mesh 2 units wide on an object scaled by 3 still gives a width of 2 here, placed at the
    // centre of the engine's world box.
    return Bounds::FromCenterSize(world.center, local.Size());
}

void EncapsulateBounds(const Collider& collider, Bounds& bounds) {
    if (IsEmpty(bounds))
        bounds = GetBounds(collider);
    else
        bounds.Encapsulate(collider.GetBounds());
}

Bounds GetBounds(const SceneObject& object, GetBoundsOption option) {
    const engine::Renderer* renderer = RendererOf(object);
    if (option == GetBoundsOption::Self) return renderer ? renderer->GetBounds() : Bounds{};
    Bounds bounds = GetChildBounds(object);
    if (renderer && !IsEmpty(renderer->GetBounds())) bounds.Encapsulate(renderer->GetBounds());
    return bounds;
}

Bounds GetChildBounds(const SceneObject& object) {
    Bounds bounds;
    for (const auto& child : object.Children()) {
        Bounds box = GetBounds(*child, GetBoundsOption::FullHierarchy);
        // A subtree without renderers comes back as a zero-size box at its own position. Merging
        // that would stretch the union to a place where nothing is drawn.
        if (!IsEmpty(box)) Merge(bounds, box);
    }
    if (IsEmpty(bounds)) return {object.GetTransform().Position(), Vector3::Zero()};
    return bounds;
}

} // namespace GameObjectExtensions

Bounds TransformExtensions::GetColliderBounds(const engine::Transform& transform, bool includeInactive) {
    Bounds bounds;
    const SceneObject& object = transform.Object();
    // Takes the object's own first collider, trigger or not; includeInactive affects only the
    // search below.
    if (Collider* first = GameObjectExtensions::GetCollider(object))
        GameObjectExtensions::EncapsulateBounds(*first, bounds);
    for (Collider* collider : object.GetComponentsInChildren<Collider>(includeInactive))
        GameObjectExtensions::EncapsulateBounds(*collider, bounds);
    return bounds;
}

} // namespace octolane
