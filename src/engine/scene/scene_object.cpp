/*
 * Makes scene objects and keeps their components, activation and layer. An object starts either
 * live, linked into a scene or under a parent and announced to World, or dormant, with no scene,
 * to be assembled into a tree by its builder. The transform is a member of the object but also the
 * first entry of its component list, so creation and freeing treat it apart from the others. World
 * is told of each component attached and of each change of activation.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/core/object_path.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

REFLECT(SceneObject, EngineObject) {}

namespace {
constexpr std::string_view DefaultName = "Object";
}

// The transform is listed among the components but was never allocated by itself, so deleting it
// would be invalid. The test reads the component's object, which must therefore be set before the
// component enters the list.
void ComponentDeleter::operator()(Component* component) const {
    if (component != &component->Object().GetTransform()) delete component;
}

// The classes of what an object makes are known, which spares Type() its lookup by run-time type. An unregistered
// class is left to that lookup, which reports it.
SceneObject::SceneObject() {
    transform.object = this;
    components.emplace_back(&transform);
    if (TypeOf<SceneObject>().IsRegistered()) type = &TypeOf<SceneObject>();
    if (TypeOf<Transform>().IsRegistered()) transform.type = &TypeOf<Transform>();
}

// Children go first, while this object is whole, as they did when they were the last member.
SceneObject::~SceneObject() { transform.children.clear(); }

SceneObject& SceneObject::Create(std::string_view name) { return Create(name, nullptr); }

// Leaving the scene null is what makes the object dormant. An empty name becomes the default one.
std::unique_ptr<SceneObject> SceneObject::CreateDormant(std::string_view name) {
    std::unique_ptr<SceneObject> object(new SceneObject());
    object->SetName(name.empty() ? DefaultName : name);
    // The transform does not pass through Attach, so each way of creating an object announces it
    // here.
    World::ComponentAttached(object->transform);
    return object;
}

std::unique_ptr<SceneObject> SceneObject::CreateDormantNamedAs(const SceneObject& namesake) {
    std::unique_ptr<SceneObject> object(new SceneObject());
    object->ShareName(namesake);
    World::ComponentAttached(object->transform);
    return object;
}

SceneObject& SceneObject::AddDormantChild(std::string_view name) { return AdoptDormantChild(CreateDormant(name)); }

SceneObject& SceneObject::AdoptDormantChild(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    transform.children.push_back(std::move(child));
    // The reference survives growth of the list, which moves the owning pointers and not the
    // objects.
    return *transform.children.back();
}

SceneObject& SceneObject::Create(std::string_view name, Transform* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject());
    SceneObject& object = *owned;
    object.SetName(name.empty() ? DefaultName : name);
    World::ComponentAttached(object.transform);
    // A live parent passes on its scene, a dormant parent leaves the new object dormant, and
    // without a parent the object joins the active scene's roots.
    if (parent && !parent->Object().IsDormant()) {
        object.scene = parent->Object().scene;
        object.parent = &parent->Object();
        parent->children.push_back(std::move(owned));
    } else if (parent) {
        object.parent = &parent->Object();
        parent->children.push_back(std::move(owned));
    } else {
        Scene* scene = World::ActiveScene();
        object.scene = scene;
        scene->roots.push_back(std::move(owned));
    }
    object.transform.Changed();
    // Comes after naming and linking, so that whatever activation sets off finds the object in its
    // place.
    World::ActivationChanged(object);
    return object;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& attached = *component;
    attached.object = this;
    if (type.IsRegistered()) attached.type = &type;
    // Ownership passes from a plain unique_ptr to one with ComponentDeleter, hence the release.
    components.emplace_back(component.release());
    World::ComponentAttached(attached);
    return attached;
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    // Transform is refused because each object already contains its one transform.
    if (!type.IsA<Component>() || type.IsA<Transform>()) {
        Log::Error(fmt::format("{} is not a component that can be added", type.Name()), this);
        return nullptr;
    }
    std::unique_ptr<EngineObject> created = type.Create();
    if (!created) {
        Log::Error(fmt::format("{} cannot be created: it is abstract", type.Name()), this);
        return nullptr;
    }
    // The downcast relies on the IsA check above.
    return &Attach(std::unique_ptr<Component>(static_cast<Component*>(created.release())), type);
}

void SceneObject::SetActive(bool active) {
    // Setting the same value again must not announce a change.
    if (activeSelf == active) return;
    activeSelf = active;
    World::ActivationChanged(*this);
}

// Recurses to the root first: C under B under A gives "A/B/C".
std::string SceneObject::Path() const {
    if (!parent) return Name();
    return parent->Path() + "/" + Name();
}

// A component is shown by its object's path and its class, as in "A/B (Transform)"; other objects
// by name, or by class when unnamed.
std::string ObjectPathForLog(const EngineObject& object) {
    if (auto* sceneObject = dynamic_cast<const SceneObject*>(&object)) return sceneObject->Path();
    if (auto* component = dynamic_cast<const Component*>(&object))
        return component->Object().Path() + " (" + component->Type().Name() + ")";
    return object.Name().empty() ? object.Type().Name() : object.Name();
}

void SceneObject::SetLayer(int value) {
    // Values out of range fall back to layer 0, not to the nearest layer: 32 and -1 both give 0.
    int clamped = value < 0 || value > 31 ? 0 : value;
    if (clamped == layer) return;
    layer = clamped;
    // No kept matrix depends on the layer, so the tracker is told without a call to Changed.
    transform.NotifyTracker();
}

} // namespace engine
