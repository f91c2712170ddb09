#include "foundation/scene/transform_editing.h"

#include "engine/scene/instantiate.h"
#include "foundation/scene/transform_placement.h"

namespace octolane::TransformExtensions {

using engine::SceneObject;
using engine::Transform;

void SetActive(Transform& self, bool isActive, bool) { self.Object().SetActive(isActive); }

void SetInactive(Transform& self) { SetActive(self, false); }

void SetActive(Transform& self, std::string_view childAtPath, bool isActive) {
    if (Transform* found = FindByPath(self, childAtPath)) SetActive(*found, isActive);
}

void Activate(Transform& self, std::string_view childAtPath) { SetActive(self, childAtPath, true); }

void InactiveAllChilds(Transform& self) {
    for (Transform* child : GetChilds(self))
        SetActive(*child, false);
}

void DestroyAllChilds(Transform& self, bool, bool isImmediate) {
    for (Transform* child : GetChilds(self)) {
        if (isImmediate)
            engine::DestroyImmediate(child->Object());
        else
            engine::Destroy(child->Object());
    }
}

void DestroyAllChildsImmediate(Transform& self, bool, const std::function<bool(Transform&)>& filter) {
    for (Transform* child : GetChilds(self))
        if (!filter || filter(*child)) engine::DestroyImmediate(child->Object());
}

bool DestroyChilds(Transform& self, std::string_view name) {
    std::vector<Transform*> named = FindAll(self, name, false);
    for (Transform* child : named)
        engine::Destroy(child->Object());
    return !named.empty();
}

bool DestroyChild(Transform& self, std::string_view name) {
    Transform* found = self.Find(name);
    if (!found) return false;
    engine::Destroy(found->Object());
    return true;
}

SceneObject& InstantiateInplace(Transform& transformToCopy, const SceneObject& instantiateFrom) {
    SceneObject& copy = engine::Instantiate(instantiateFrom);
    copy.GetTransform().SetParent(transformToCopy.Parent(), true);
    copy.GetTransform().SetSiblingIndex(transformToCopy.SiblingIndex());
    engine::RectTransform* copiedRect = copy.GetComponent<engine::RectTransform>();
    engine::RectTransform* placeRect = rectTransform(transformToCopy);
    // A rectangle template over a plain object takes the plain placement: there is no rectangle to copy.
    if (copiedRect && placeRect)
        CopyFrom(*copiedRect, *placeRect);
    else
        CopyFrom(copy.GetTransform(), transformToCopy);
    copy.SetName(transformToCopy.Object().Name());
    return copy;
}

engine::RectTransform* rectTransform(const engine::Component& self) {
    return self.Object().GetComponent<engine::RectTransform>();
}

SceneObject& InstantiatePrefab(Transform& transform, const SceneObject& prefab) {
    return engine::Instantiate(prefab, &transform, false);
}

} // namespace octolane::TransformExtensions
