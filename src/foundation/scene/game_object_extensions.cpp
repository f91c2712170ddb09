/*
 * Walks, copies, places and destroys scene objects. Most copy helpers end in the Instantiate
 * overload that copies the template, attaches it to a parent with its world placement kept, and
 * then renames it; positions are applied after that. The shorter overloads fill in a zero offset
 * in local space and forward to the longer ones. Copies and new objects come back as references,
 * so a caller can go on to change them.
 */
#include "foundation/scene/game_object_extensions.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "foundation/reflection/reflection_extensions.h"
#include "foundation/scene/transform_editing.h"
#include "foundation/scene/transform_placement.h"

namespace octolane {

// These lists repeat the enumerators declared in the header by hand, so a value added there has to
// be added here too.
REFLECT_ENUM(GetColliderOption, Trigger, NonTrigger, Any)
REFLECT_ENUM(GetBoundsOption, Self, FullHierarchy)
REFLECT_ENUM(GetChildOption, ChildOnly, FullHierarchy)
REFLECT_ENUM(PositionSpace, Local, World)
REFLECT_ENUM(RecurseOption, SelfOnly, RecurseOnChildren)

namespace GameObjectExtensions {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Hands back the same object so that it can end a return statement. A name that is given but empty
// is still set; only a missing one leaves the name alone.
SceneObject& Named(SceneObject& copy, Name name) {
    if (name) copy.SetName(*name);
    return copy;
}

void Place(Transform& transform, Vector3 position, PositionSpace space) {
    if (space == PositionSpace::Local)
        transform.SetLocalPosition(position);
    else
        transform.SetPosition(position);
}

} // namespace

// Goes depth first: with children A and B, where A has A1 and A2, the full hierarchy gives A, A1,
// A2, B. The result is a separate list of pointers, which stays unchanged when objects are later
// moved to another parent.
std::vector<SceneObject*> GetChilds(const SceneObject& object, GetChildOption option) {
    std::vector<SceneObject*> children;
    for (const auto& child : object.Children()) {
        children.push_back(child.get());
        if (option == GetChildOption::FullHierarchy)
            for (SceneObject* below : GetChilds(*child, option))
                children.push_back(below);
    }
    return children;
}

void ForEachChildDo(SceneObject& object, const std::function<void(SceneObject&)>& action) {
    // Uses an index rather than iterators, which a change to the child list made by the action
    // could invalidate.
    for (size_t i = 0; i < object.Children().size(); ++i)
        action(*object.Children()[i]);
}

void MoveChildTo(SceneObject& object, SceneObject& to) {
    // Walks the list returned by GetChilds, because each SetParent takes a child out of the
    // object's own list while the loop is running.
    for (SceneObject* child : GetChilds(object))
        child->GetTransform().SetParent(&to.GetTransform(), true);
}

bool SendMessageToChild(SceneObject& object, std::string_view childName, std::string_view message) {
    Transform* child = object.GetTransform().Find(childName);
    if (!child) return false;
    bool received = false;
    for (const auto& component : child->Object().Components()) {
        const engine::MethodInfo* method = component->Type().FindMethod(message);
        // Only a method without parameters counts as a receiver; a method of the same name that
        // takes arguments is passed over. The loop does not stop at the first match, so several
        // components can receive one message.
        if (!method || !method->Parameters().empty()) continue;
        ReflectionExtensionMethods::InvokeMethod(*component, message, {});
        received = true;
    }
    if (!received) engine::Log::Error(fmt::format("SendMessage {} has no receiver!", message), &child->Object());
    // Tells that the child exists, not that the message arrived; a child without a receiver gives
    // true as well.
    return true;
}

double DistanceTo(const SceneObject& object, const SceneObject& other) {
    return TransformExtensions::DistanceTo(object.GetTransform(), other.GetTransform());
}

double DistanceTo(const SceneObject& object, Vector3 position) {
    return TransformExtensions::DistanceTo(object.GetTransform(), position);
}

SceneObject& Instantiate(const SceneObject& original, Name name, Transform* parent) {
    SceneObject& copy = engine::Instantiate(original);
    if (parent) copy.GetTransform().SetParent(parent, true);
    return Named(copy, name);
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Name name, Transform* parent) {
    SceneObject& copy = Instantiate(original, name, parent);
    // The position is a world position even when a parent is given. For a position relative to the
    // parent, use InstantiateChild.
    copy.GetTransform().SetPosition(position);
    return copy;
}

SceneObject& InstantiateAtLocalPosition(const SceneObject& object, const SceneObject& original, Vector3 position,
                                        Name name) {
    // The offset is added along the world axes, without the object's rotation or scale: an object
    // at (5, 0, 0) and an offset of (0, 0, 2) give (5, 0, 2) however the object is turned.
    return Instantiate(original, object.GetTransform().Position() + position, name);
}

SceneObject& InstantiateAtLocalPosition(const SceneObject& object, const SceneObject& original, Name name) {
    return InstantiateAtLocalPosition(object, original, Vector3::Zero(), name);
}

SceneObject& InstantiateChild(SceneObject& object, const SceneObject& original, Vector3 position,
                              PositionSpace positionSpace, Name name) {
    SceneObject& copy = Instantiate(original, name, &object.GetTransform());
    // Must follow the parenting, since a local position is relative to the parent the copy has at
    // that moment. Set earlier, it would be taken as a root's position and then converted when the
    // parent is attached.
    Place(copy.GetTransform(), position, positionSpace);
    return copy;
}

SceneObject& InstantiateChild(SceneObject& object, const SceneObject& original, Name name) {
    return InstantiateChild(object, original, Vector3::Zero(), PositionSpace::Local, name);
}

SceneObject& InstantiateSibling(SceneObject& object, const SceneObject& original, Vector3 position,
                                PositionSpace positionSpace, Name name) {
    // Turns the offset into a world position first, so both branches below can treat it as one. An
    // object at (3, 0, 0) with offset (1, 0, 0) puts the copy at (4, 0, 0), with or without a
    // parent.
    if (positionSpace == PositionSpace::Local) position = object.GetTransform().Position() + position;
    if (SceneObject* parent = object.Parent())
        return InstantiateChild(*parent, original, position, PositionSpace::World, name);
    return Instantiate(original, position, name);
}

SceneObject& InstantiateSibling(SceneObject& object, const SceneObject& original, Name name) {
    return InstantiateSibling(object, original, Vector3::Zero(), PositionSpace::Local, name);
}

SceneObject& InstantiateUnder(const SceneObject& object, SceneObject& other, Vector3 position,
                              PositionSpace positionSpace, Name name) {
    return InstantiateChild(other, object, position, positionSpace, name);
}

SceneObject& InstantiateUnder(const SceneObject& object, SceneObject& other, Name name) {
    return InstantiateUnder(object, other, Vector3::Zero(), PositionSpace::Local, name);
}

engine::SpriteRenderer& InstantiateSprite(engine::Sprite* sprite, Vector3 position, Transform* parent,
                                          PositionSpace positionSpace, Name name) {
    SceneObject& object = SceneObject::Create("Object", parent);
    Place(object.GetTransform(), position, parent ? positionSpace : PositionSpace::World);
    Named(object, name);
    auto& renderer = GetOrCreateComponent<engine::SpriteRenderer>(object);
    renderer.SetSprite(sprite);
    if (!sprite) engine::Log::Warning("InstantiateSprite : Sprite parameter is null");
    return renderer;
}

engine::SpriteRenderer& InstantiateSprite(SceneObject& object, engine::Sprite* sprite, Vector3 position,
                                          PositionSpace positionSpace, Name name) {
    return InstantiateSprite(sprite, position, &object.GetTransform(), positionSpace, name);
}

SceneObject& InstantiateReplace(SceneObject& object, const SceneObject& original, bool inheritPosition,
                                bool inheritRotation, bool inheritScale, bool inheritName, bool destroySelf,
                                bool immediateDestroy) {
    Transform& replaced = object.GetTransform();
    SceneObject& copy = Instantiate(original, std::nullopt, replaced.Parent());
    Transform& placed = copy.GetTransform();
    // The copy and the object share a parent, so local values can be carried over as they are.
    // Where a flag is off, the copy keeps what the template brought with it.
    if (inheritPosition) placed.SetLocalPosition(replaced.LocalPosition());
    if (inheritRotation) placed.SetLocalRotation(replaced.LocalRotation());
    if (inheritScale) placed.SetLocalScale(replaced.LocalScale());
    if (inheritName) copy.SetName(object.Name());
    // Comes last because the lines above still read from the object: DestroySelf detaches it,
    // which can change its local values, and with immediateDestroy it must not be touched
    // afterwards.
    if (destroySelf) DestroySelf(object, false, immediateDestroy);
    return copy;
}

SceneObject& Clone(SceneObject& object) {
    // The object serves both as the place and as the template.
    return TransformExtensions::InstantiateInplace(object.GetTransform(), object);
}

void DestroySelf(SceneObject& object, bool, bool isImmediate) {
    // Destroy acts only at the frame's end; detaching now keeps the object out of its former
    // parent's children for the rest of the frame.
    object.GetTransform().SetParent(nullptr, true);
    if (isImmediate)
        engine::DestroyImmediate(object);
    else
        engine::Destroy(object);
}

// Overloads are picked by static type, so a scene object passed as an EngineObject reference lands
// here and stays attached until it is destroyed.
void DestroySelf(engine::EngineObject& object, bool) { engine::Destroy(object); }

void SetScale(SceneObject& object, float scale) { TransformExtensions::SetScale(object.GetTransform(), scale); }

} // namespace GameObjectExtensions
} // namespace octolane
