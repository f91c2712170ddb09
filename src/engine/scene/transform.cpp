/*
 * Places objects relative to their parents and keeps the tree's links and sibling order. Only
 * local position, rotation and scale are authoritative; world matrix, inverse and world rotation
 * are computed when asked for and kept until marked stale. Setters given world values convert them
 * through the parent, store local ones and call Changed, and ChangedBeyond carries a change down
 * to the children. Children are owned by their parent's list and roots by their scene's, so
 * reparenting moves ownership between lists and then updates scene, parent and local values
 * together.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

REFLECT_ENUM(Space, World, Self)
REFLECT(Transform, Component) { FIELDS(localPosition, localRotation, localScale); }

Transform::~Transform() = default;

// Children's world values depend on this transform, so each child is marked changed in turn
// although its local values stay the same.
void Transform::ChangedBeyond() {
    NotifyTracker();
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->transform.Changed();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    // Stored at unit length, since the world rotation and the matrix are built from it.
    localRotation = value.Normalized();
    Changed();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale = value;
    Changed();
}

void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    localPosition = position;
    localRotation = rotation.Normalized();
    Changed();
}

// Refreshes ancestors first, through the recursive call, and multiplies parent by local. Under an
// unrotated root at (10,0,0) with scale 2, a child at local (1,0,0) ends up at (12,0,0). The
// result is a reference to the kept matrix, so its contents change with a later refresh.
const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (!IsStale(KeptMatrix)) return localToWorld;
    Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    Transform* parent = Parent();
    localToWorld = parent ? parent->LocalToWorldMatrix() * local : local;
    Refreshed(KeptMatrix);
    return localToWorld;
}

// Kept, since children placed in world space ask their parent for it again and again while it stays put.
const Matrix4x4& Transform::WorldToLocalMatrix() const {
    if (!IsStale(KeptInverse)) return worldToLocal;
    worldToLocal = LocalToWorldMatrix().Inverse();
    Refreshed(KeptInverse);
    return worldToLocal;
}

Vector3 Transform::Position() const {
    // A root's local space is world space, so no matrix is needed.
    if (!Parent()) return localPosition;
    Vector4 column = LocalToWorldMatrix().GetColumn(3);
    return {column.x, column.y, column.z};
}

void Transform::SetPosition(const Vector3& value) {
    Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(value) : value;
    Changed();
}

Quaternion Transform::Rotation() const {
    if (!IsStale(KeptRotation)) return worldRotation;
    Transform* parent = Parent();
    // Composed from rotations and not taken from the matrix, so scale does not enter into it.
    // Normalizing stops rounding errors from growing down a deep tree.
    worldRotation = parent ? (parent->Rotation() * localRotation).Normalized() : localRotation;
    Refreshed(KeptRotation);
    return worldRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    Transform* parent = Parent();
    // World is parent times local, so local is the parent's inverse times world; the order of the
    // factors matters.
    localRotation = (parent ? Quaternion::Inverse(parent->Rotation()) * value : value).Normalized();
    Changed();
}

// Converts both values against the same parent and marks the change once, where two separate
// setters would do so twice.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    Transform* parent = Parent();
    localPosition = parent ? parent->InverseTransformPoint(position) : position;
    localRotation = (parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation).Normalized();
    Changed();
}

// Takes the lengthening of each axis from the world matrix after undoing the rotation. Without
// rotation, a scale of 3 under a parent of 2 gives 6. Only the diagonal is returned, so the skew
// that a rotated child gets from an unevenly scaled parent is lost.
Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    if (!parent) return localScale;
    // The parent's scale seen along this transform's own axes.
    Quaternion unrotate = Quaternion::Inverse(Rotation());
    const Matrix4x4& world = LocalToWorldMatrix();
    Vector3 x = unrotate * world.MultiplyVector(Vector3::Right());
    Vector3 y = unrotate * world.MultiplyVector(Vector3::Up());
    Vector3 z = unrotate * world.MultiplyVector(Vector3::Forward());
    return {x.x, y.y, z.z};
}

void Transform::SetForward(const Vector3& direction) {
    // A direction shorter than about 0.00001 gives no usable heading, so the rotation stays as it
    // is.
    if (direction.SqrMagnitude() < 1e-10f) return;
    // The current up axis serves as the hint, which keeps the roll close to what it was.
    SetRotation(Quaternion::LookRotation(direction, Up()));
}

void Transform::SetUp(const Vector3& direction) {
    if (direction.SqrMagnitude() < 1e-10f) return;
    // Starts from the world's up axis and not from the present rotation, so the earlier heading is
    // not preserved.
    SetRotation(Quaternion::FromToRotation(Vector3::Up(), direction));
}

Vector3 Transform::TransformPoint(const Vector3& point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformVector(const Vector3& vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return WorldToLocalMatrix().MultiplyVector(vector);
}

// Applies rotation alone, so the length is kept; TransformVector also scales, and TransformPoint
// scales and moves.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return Rotation() * direction; }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    // An axis of its own is first expressed in world space, so one multiplication on the left
    // serves both cases.
    Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::AngleAxis(degrees, worldAxis) * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 direction = target - Position();
    // A target at the object's own position gives no direction to look in.
    if (direction.SqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform* Transform::Parent() const {
    SceneObject* parent = Object().parent;
    return parent ? &parent->transform : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject& self = Object();
    if (newParent == Parent()) return;
    if (newParent && newParent->IsChildOf(*this)) return; // an object cannot go under its own descendant
    // World values must be read before the links change, as they are derived through the old
    // parent.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();

    SceneObjectList& from = self.parent ? self.parent->transform.children : self.scene->roots;
    auto found = std::find_if(from.begin(), from.end(), [&](const auto& o) { return o.get() == &self; });
    if (found == from.end()) return;
    // Ownership is taken out of the list before the erase, which would otherwise destroy the
    // object.
    std::unique_ptr<SceneObject> owned = std::move(*found);
    from.erase(found);

    // The new parent's scene is taken even when null, which makes the subtree dormant. A child
    // detached from a dormant tree joins the active scene.
    Scene* scene = newParent ? newParent->Object().scene : (self.scene ? self.scene : World::ActiveScene());
    self.parent = newParent ? &newParent->Object() : nullptr;
    if (newParent)
        newParent->children.push_back(std::move(owned));
    else
        scene->roots.push_back(std::move(owned));
    // Walked in place: a list of the tree would cost every reparenting in play an allocation.
    auto moveTree = [scene](auto& moveSubtree, SceneObject& object) -> void {
        // Each object stores its own scene, so the whole subtree has to be rewritten.
        object.scene = scene;
        for (const auto& child : object.transform.children)
            moveSubtree(moveSubtree, *child);
    };
    moveTree(moveTree, self);

    // Solves for the local values that give the old world ones under the new parent: a world scale
    // of 6 under a parent of 2 becomes 3. Otherwise the local values stay and the object may jump.
    if (worldPositionStays) {
        localPosition = newParent ? newParent->InverseTransformPoint(position) : position;
        localRotation = (newParent ? Quaternion::Inverse(newParent->Rotation()) * rotation : rotation).Normalized();
        Vector3 parentScale = newParent ? newParent->LossyScale() : Vector3::One();
        // No local scale can make up for a parent scale of zero, so that axis becomes 0 instead of
        // infinite.
        auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        localScale = {divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)};
    }
    // Needed even when the local values were left alone, since the world values now hang on
    // another parent.
    Changed();
    // Told last, when links, scene and local values already agree.
    World::ParentChanged(self);
}

Transform& Transform::Root() const {
    const Transform* t = this;
    while (Transform* parent = t->Parent())
        t = parent;
    return const_cast<Transform&>(*t);
}

int Transform::ChildCount() const { return static_cast<int>(children.size()); }

// An index out of range throws; a negative one turns into a huge size_t and throws as well.
Transform& Transform::GetChild(int index) const { return children.at(static_cast<size_t>(index))->transform; }

// For "Arm/Hand" it matches a child "Arm" and asks that child for "Hand". Only direct children are
// compared at each level.
Transform* Transform::Find(std::string_view path) const {
    std::string_view first = path.substr(0, path.find('/'));
    for (const auto& child : children) {
        if (child->Name() != first) continue;
        if (first.size() == path.size()) return &child->transform;
        // A miss goes on to the next sibling, because several children may be named alike.
        if (Transform* found = child->transform.Find(path.substr(first.size() + 1))) return found;
    }
    return nullptr;
}

// A transform counts as a child of itself, which also lets SetParent refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &ancestor) return true;
    return false;
}

int Transform::SiblingIndex() const {
    const SceneObject& self = Object();
    const auto& siblings = self.parent ? self.parent->transform.children : self.scene->roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &self) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& self = Object();
    // A dormant object without a parent is in no list, so it has no order to change.
    if (!self.parent && !self.scene) return;
    auto& siblings = self.parent ? self.parent->transform.children : self.scene->roots;
    int current = SiblingIndex();
    // The list holds at least this object, so the upper bound is never below 0.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == current) return;
    std::unique_ptr<SceneObject> owned = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // The index is the final position, counted after the removal: moving A to 2 in A, B, C, D
    // gives B, C, A, D. No world value depends on the order, so Changed is not called.
    siblings.insert(siblings.begin() + index, std::move(owned));
}

} // namespace engine
