/*
 * Holds the parts of a skin's restyling that need no template: registering as current, swapping an
 * object, and the helpers behind the colour and material templates. Those templates find their
 * targets, then hand each one to SetGraphicColor or ReplaceChannel.
 */
#include "graphics/skins/scene_skin.h"

#include "engine/scene/world.h"
#include "foundation/scene/transform_editing.h"
#include "graphics/skins/scene_skin_manager.h"

namespace octolane {

void SceneSkin::Apply() {
    engine::Transform* parent = Object().GetTransform().Parent();
    if (!parent) return;
    // Uses SetCurrent and not the manager's Apply, which calls back into this method and would
    // never end.
    if (auto* manager = parent->Object().GetComponent<SceneSkinManager>()) manager->SetCurrent(this);
}

void SceneSkin::ReplaceSceneObject(std::string_view hierarchyPath, const engine::SceneObject* prefab) {
    std::string path(hierarchyPath);
    if (!prefab) {
        engine::Log::Warning("Game object that is used for replacing scene game object " + path + " is null");
        return;
    }
    engine::Transform* bestMatch = nullptr;
    engine::Transform* found = SceneUtility::FindByPath(hierarchyPath, bestMatch);
    if (!found) {
        engine::Log::Error("Scene game object " + path + " not found");
        return;
    }
    // The copy is made while the old object still stands in its place, because its position,
    // parent and sibling index are taken from there. Only then is the old one detached and
    // destroyed.
    TransformExtensions::InstantiateInplace(*found, *prefab);
    found->SetParent(nullptr);
    engine::Destroy(found->Object());
}

engine::SceneObject* SceneSkin::Resolve(std::string_view hierarchyPath) {
    if (engine::Transform* found = SceneUtility::FindByPath(hierarchyPath)) return &found->Object();
    engine::Log::Error("Game object at path " + std::string(hierarchyPath) + " couldn't be found");
    return nullptr;
}

void SceneSkin::SetGraphicColor(engine::SceneObject& object, engine::Color color) {
    if (auto* graphic = object.GetComponent<engine::Graphic>())
        graphic->SetColor(color);
    else
        engine::Log::Warning("Game object " + object.Name() + " have no Graphic component", &object);
}

void SceneSkin::ReplaceChannel(engine::Renderer& renderer, engine::Material& material, int materialChannel) {
    // This is a local list, so the change reaches the renderer only through SetSharedMaterials
    // below. With two materials, channels 0 and 1 are valid, while -1 and 2 end in the warning.
    std::vector<engine::Material*> materials = renderer.SharedMaterials();
    if (materialChannel < 0 || materialChannel >= static_cast<int>(materials.size())) {
        engine::Log::Warning("There is no channel " + std::to_string(materialChannel) + " on materials of " +
                                 renderer.Object().Name(),
                             &renderer.Object());
        return;
    }
    materials[static_cast<size_t>(materialChannel)] = &material;
    renderer.SetSharedMaterials(materials);
}

REFLECT(SceneSkin, engine::Component) {}

} // namespace octolane
