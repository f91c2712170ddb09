/*
 * Resolves a scene reference from its two forms, a direct link and a dotted path. A live link
 * wins, and the path is searched only without one. The setters fill one form and empty the other.
 */
#include "app/scenes/scene_reference.h"

#include "app/scenes/scene_utility.h"
#include "engine/core/reflection.h"

namespace octolane {

constexpr std::string_view EmptyName = "(empty)";

engine::EngineObject* SceneReference::Reference() const {
    if (engine::EngineObject* linked = reference.Get()) return linked;
    if (path.empty()) return nullptr;
    engine::Transform* found = SceneUtility::FindByPath(path);
    return found ? &found->Object() : nullptr;
}

void SceneReference::SetReference(engine::EngineObject* value) {
    reference = engine::Ref<engine::EngineObject>(value);
    // Passing nullptr thus clears the whole reference, link and path alike.
    path.clear();
}

void SceneReference::SetPath(std::string_view value) {
    path = value;
    reference = {};
}

std::string SceneReference::HierarchyPath() const {
    size_t dot = path.rfind('.');
    // "Root.Arm.Hand" gives "Root.Arm" here, and Name() gives "Hand".
    return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string SceneReference::Name() const {
    if (engine::EngineObject* linked = reference.Get()) {
        // A linked component answers with the name of its object, in line with paths, whose parts
        // name objects.
        if (auto* component = dynamic_cast<engine::Component*>(linked)) return component->Object().Name();
        return linked->Name();
    }
    if (path.empty()) return std::string(EmptyName);
    size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

REFLECT_STRUCT(SceneReference) { FIELDS(path, reference); }
REFLECT(TransformReference, SceneReference) {}

} // namespace octolane
