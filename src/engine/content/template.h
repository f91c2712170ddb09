#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct YamlDocument;

/// A dormant object tree read once from a template file and kept: placing it in a scene copies it, exactly as
/// copying a live object does.
class Template final : public Asset {
public:
    Template();
    explicit Template(std::shared_ptr<const YamlDocument> document);
    ~Template() override;

    /// The dormant tree, built on first use; it never wakes and claims nothing.
    const SceneObject& Root() const;

    /// A copy under the parent, or at the root of the active scene; it wakes before this returns.
    SceneObject& Instantiate(Transform* parent = nullptr) const;
    SceneObject& Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) const;
    /// A copy, and its first component of class T.
    template <class T>
    T* Instantiate(Transform* parent = nullptr) const {
        return Instantiate(parent).GetComponent<T>();
    }

    /// The parsed file, which files that use the template build from.
    const std::shared_ptr<const YamlDocument>& Document() const { return document; }

private:
    std::shared_ptr<const YamlDocument> document;
    mutable std::unique_ptr<SceneObject> root;
};

} // namespace engine
