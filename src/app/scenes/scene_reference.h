#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/engine_object.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace octolane {

/// A reference to a scene object, by direct link or by dotted hierarchy path; setting one clears the other. A path is
/// searched again at every read, so it finds objects of other scenes and objects made at run time.
class SceneReference {
public:
    /// The live link, else the object that the path finds in the loaded scenes, else nullptr.
    engine::EngineObject* Reference() const;
    void SetReference(engine::EngineObject* value);

    const std::string& Path() const { return path; }
    void SetPath(std::string_view value);

    bool IsPathBroken() const { return !Reference() && !path.empty(); }
    /// The part of the path before its last ".", the whole path without one, or the empty text.
    std::string HierarchyPath() const;
    /// The linked object's name, else the last part of the path, else "(empty)".
    std::string Name() const;
    const std::string& ToString() const { return path; }

    std::string path;                            ///< Dotted hierarchy path; empty when there is none.
    engine::Ref<engine::EngineObject> reference; ///< Direct link.
};

/// A scene reference read as a T: a scene object, or a component of the object found.
template <class T>
class SceneReferenceOf : public SceneReference {
public:
    T* Reference() const {
        engine::EngineObject* found = SceneReference::Reference();
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return dynamic_cast<engine::SceneObject*>(found);
        } else {
            static_assert(std::is_base_of_v<engine::Component, T>);
            if (auto* object = dynamic_cast<engine::SceneObject*>(found)) return object->GetComponent<T>();
            return dynamic_cast<T*>(found);
        }
    }
    void SetReference(engine::EngineObject* value) { SceneReference::SetReference(value); }

    operator T*() const { return Reference(); }
};

/// A scene reference to a transform.
class TransformReference : public SceneReferenceOf<engine::Transform> {};

/// Tells the inspector which type a scene reference field must point to; the run time reads nothing of it.
struct SceneReferenceAttribute {
    const engine::TypeInfo* type = nullptr;
};

} // namespace octolane
