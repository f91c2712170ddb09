/*
 * Offers the YAML files under scenes/ as loadable scenes: Has merely looks for the file, while
 * Build finds it again, parses it and hands the document to an ObjectTreeBuilder.
 */
#include "engine/content/content_scenes.h"

#include "engine/content/content.h"
#include "engine/content/object_tree_builder.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

std::string FileOf(std::string_view scene) { return "scenes/" + std::string(scene) + ".yaml"; }

/// Scene files, read anew at each load so that a tuned level needs no restart.
class ContentScenes final : public SceneSource {
public:
    bool Has(std::string_view name) const override { return Content::Find(FileOf(name)).has_value(); }

    std::optional<std::vector<std::unique_ptr<SceneObject>>> Build(std::string_view name) const override {
        std::optional<std::filesystem::path> file = Content::Find(FileOf(name));
        if (!file) return std::nullopt;
        std::shared_ptr<const YamlDocument> document = Content::ReadYaml(*file, Content::DisplayName(*file));
        if (!document) return std::nullopt;
        // A document without a root is an empty scene, not a failure, hence an empty list.
        if (!document->root) return std::vector<std::unique_ptr<SceneObject>>();
        // The empty list is the chain of enclosing templates.
        return ObjectTreeBuilder(*document, {}).BuildScene();
    }
};

} // namespace

void RegisterContentScenes() { SceneLoading::AddSource(std::make_shared<ContentScenes>()); }

} // namespace engine
