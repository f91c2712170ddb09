#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/value_reader.h"
#include "engine/content/yaml_node.h"
#include "engine/math/vector3.h"

namespace engine {

class Component;
class SceneObject;
class Transform;

/// Builds the dormant objects of one scene or template file. A file is built in passes: every object and component
/// is made (new components hear OnAuthored at once), then the file's values are applied, then its references are
/// resolved. A template that the file uses is built from its own file in a scope of its own, and the file's overrides
/// are applied over it.
///
/// An object is a map of `name`, `active`, `layer`, `tag`, `at`, `rotation` (euler degrees), `scale`, `components`
/// (a list of `- ClassName: {field: value}`) and `children`; `use: template/path` builds a template in its place, and
/// then `components` override the template's components of the same class (or, with `replaces:`, put a subclass in
/// the place of one), and children with a `path:` override the
/// template's object at that path. `repeat: {count: N, step: [x, y, z]}` places N copies a step apart, and
/// `repeat: {count: [N, M], step: [[...], [...]]}` a grid of them.
class ObjectTreeBuilder {
public:
    /// `templates` are the templates being built around this file, innermost last, to catch a template that uses
    /// itself.
    ObjectTreeBuilder(const YamlDocument& document, std::vector<std::string> templates);

    /// A scene file: a list of root objects, or a single one.
    std::vector<std::unique_ptr<SceneObject>> BuildScene();
    /// A template file: one root object.
    std::unique_ptr<SceneObject> BuildTemplate();

private:
    /// Where a new object goes: under a dormant parent, or among the roots.
    struct Placement {
        SceneObject* parent = nullptr;
        std::vector<std::unique_ptr<SceneObject>>* roots = nullptr;
    };
    /// Values of a component waiting for the second pass.
    struct ValueJob {
        Component* component = nullptr;
        const YamlNode* values = nullptr;
    };

    /// One entry of a components list: `- ClassName: {field: value}`, and under a use `replaces: TemplateClass`
    /// beside it.
    struct ComponentEntry {
        std::string_view className;
        const YamlNode* values = nullptr;
        const YamlNode* replaces = nullptr;
        int line = 0;
    };

    /// Copies of an object along one axis or more.
    struct Repeat {
        std::vector<int> counts;
        std::vector<Vector3> steps; ///< One a count: the offset between neighbours along that axis.
        int64_t total = 1;
    };

    /// Builds the file's one object in the placement, with every pass.
    SceneObject* BuildInstance(Placement placement);
    void BuildRepeated(const YamlNode& node, Placement placement);
    std::optional<Repeat> ReadRepeat(const YamlNode& node);
    SceneObject* BuildObject(const YamlNode& node, Placement placement, Vector3 offset);
    SceneObject* BuildUse(const YamlNode& node, Placement placement);
    void ApplyObjectKeys(const YamlNode& node, SceneObject& object, Vector3 offset, bool overriding);
    void ApplyPose(const YamlNode& entry, Transform& transform, std::optional<Vector3>& position);
    /// The object's own keys: name, active, tag and layer.
    void ApplyProperty(const YamlNode& entry, SceneObject& object);
    void AddComponents(const YamlNode& list, SceneObject& object, bool overriding);
    std::optional<ComponentEntry> ReadComponentEntry(const YamlNode& item, bool overriding) const;
    /// The component class of that name, or nullptr after an error.
    const TypeInfo* ComponentClass(std::string_view className, int line) const;
    /// Puts the entry's class in the place of the template's component that it names; nullptr after an error.
    Component* Replace(const ComponentEntry& entry, const TypeInfo& type, SceneObject& object,
                       const std::vector<const Component*>& taken);
    void AddChildren(const YamlNode& list, SceneObject& object, bool overriding);
    void Override(const YamlNode& node, SceneObject& instance);
    /// Applies values, then resolves references: the passes after construction.
    void Finish();
    void ApplyValues();
    void ResolveReferences();
    bool ResolveObjectReference(const PendingReference& reference);
    SceneObject* FindObject(std::string_view path, SceneObject* from) const;

    void Error(int line, std::string_view what) const;

    const YamlDocument& document;
    std::vector<std::string> templates;
    std::vector<PendingReference> references;
    ValueReader reader;
    std::vector<ValueJob> jobs;
    Placement top;                                ///< Where the file's own roots go.
    std::vector<SceneObject*> roots;              ///< The file's roots, which `/Name/...` paths start from.
    std::vector<const Component*> takenByEntries; ///< The components of one list's object that its entries took so far.
};

} // namespace engine
