/*
 * Builds a template's dormant tree from its parsed document on first request, then hands that same
 * tree to each instantiation as the source to copy.
 */
#include "engine/content/template.h"

#include "engine/content/object_tree_builder.h"
#include "engine/content/yaml_node.h"
#include "engine/scene/instantiate.h"

namespace engine {

REFLECT(Template, Asset) {}

Template::Template() = default;
Template::Template(std::shared_ptr<const YamlDocument> document) : document(std::move(document)) {}
Template::~Template() = default;

const SceneObject& Template::Root() const {
    if (!root) {
        // The path seeds the builder's list of templates under construction, so that a template
        // using itself is caught.
        if (document && document->root) root = ObjectTreeBuilder(*document, {Path()}).BuildTemplate();
        // Without a document root, or after a failed build, a dormant object with the asset's name
        // stands in.
        if (!root) root = SceneObject::CreateDormant(Name());
    }
    return *root;
}

SceneObject& Template::Instantiate(Transform* parent) const { return engine::Instantiate(Root(), parent); }

SceneObject& Template::Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent) const {
    return engine::Instantiate(Root(), position, rotation, parent);
}

} // namespace engine
