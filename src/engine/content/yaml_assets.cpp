/*
 * Turns a parsed YAML file into an asset. LoadYaml picks the kind of result from the root's
 * `class` entry or, without one, from the type that was requested. A template is simply handed the
 * shared document, while a data asset is created through reflection, published, filled field by
 * field and then given its references.
 */
#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/content/value_reader.h"
#include "engine/content/yaml_node.h"

// Content's own YAML files: templates (an object tree) and data assets (`class: ClassName` and a map of its fields).
namespace engine {
namespace {

constexpr std::string_view ClassKey = "class";

std::unique_ptr<Asset> LoadDataAsset(const AssetFile& file, const YamlDocument& document, const YamlNode& root,
                                     const TypeInfo& type) {
    std::unique_ptr<EngineObject> created = type.Create();
    // Tested before release(), so that an object of another class is still owned by `created` and
    // destroyed on return.
    if (!dynamic_cast<Asset*>(created.get())) return nullptr;
    std::unique_ptr<Asset> owned(static_cast<Asset*>(created.release()));
    Asset* asset = owned.get();
    // Publish gets the asset with no field read yet, while ownership stays in `owned`.
    file.Publish(*asset);
    std::vector<PendingReference> references;
    ValueReader reader(document.file, references);
    std::string_view reserved[] = {ClassKey};
    reader.ReadFields(root, *asset, ValuePlace{nullptr, type.Name()}, reserved);
    // References collected during reading are settled here, once the fields are done. One that
    // fails is logged, and the asset is returned all the same.
    for (const PendingReference& reference : references) {
        if (ValueReader::NamesAsset(reference))
            reader.ResolveAsset(reference);
        else
            reader.Error(reference.line,
                         fmt::format("unknown reference '{}': a data asset names assets, not objects", reference.path));
    }
    return owned;
}

std::unique_ptr<Asset> LoadYaml(const AssetFile& file) {
    std::shared_ptr<const YamlDocument> document = Content::ReadYaml(file.file, file.displayName);
    if (!document) return nullptr;
    const TypeInfo& requested = *file.requested;
    const std::optional<YamlNode>& parsed = document->root;
    const YamlNode* root = parsed.has_value() ? &parsed.value() : nullptr;
    const YamlNode* named = root ? root->Find(ClassKey) : nullptr;
    if (named) {
        const TypeInfo* type = named->IsScalar() ? TypeRegistry::Find(named->text) : nullptr;
        if (!type || !type->IsA<Asset>() || type->IsAbstract()) {
            Content::ReportError(file.displayName, named->line,
                                 type ? fmt::format("'{}' is not an asset class that can be made", named->text)
                                      : fmt::format("unknown class '{}'", named->text));
            return nullptr;
        }
        return LoadDataAsset(file, *document, *root, *type);
    }
    // Reached only without a `class` entry. A request for plain Asset or a Template type gets a
    // template even when the root is empty; other requests need a concrete type and a map.
    if (&requested == &TypeOf<Asset>() || requested.IsA<Template>()) return std::make_unique<Template>(document);
    if (!requested.IsAbstract() && root && root->IsMap()) return LoadDataAsset(file, *document, *root, requested);
    Content::ReportError(file.displayName, 1, "the file names no class: class: ClassName");
    return nullptr;
}

const AssetLoaderRegistrar yamlFiles{{&TypeOf<Asset>(), {".yaml"}, &LoadYaml}};

} // namespace
} // namespace engine
