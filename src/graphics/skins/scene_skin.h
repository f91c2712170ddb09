#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/scene_utility.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/math/color.h"
#include "engine/render/resources/material.h"
#include "engine/render/scene/renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/graphic.h"
#include "foundation/scene/transform_search.h"

namespace octolane {

/// The base of a scene's restyling: a skin swaps objects, materials and UI colours and applies lighting in its
/// `Apply`, with the static operations here. Failures are logged and skipped.
class SceneSkin : public engine::Component {
public:
    template <class T>
    using Condition = std::function<bool(T&)>;

    /// Becomes the current skin of the manager on its parent, if there is one; overrides add their restyling.
    virtual void Apply();

    /// A copy of the template in the place, parent and sibling position of the object at the path, which goes.
    static void ReplaceSceneObject(std::string_view hierarchyPath, const engine::SceneObject* prefab);

    /// Every T on the root and below it, inactive ones included, that passes the condition (none passes all).
    template <class T>
    static void ActionOnEachUnder(engine::SceneObject& root, const std::function<void(T&)>& action,
                                  const Condition<T>& condition = {}) {
        for (T* component : TransformExtensions::FindChildsByComponent<T>(root.GetTransform(), true, true))
            if (!condition || condition(*component)) action(*component);
    }
    template <class T>
    static void ActionOnEachUnder(std::string_view hierarchyPath, const std::function<void(T&)>& action,
                                  const Condition<T>& condition = {}) {
        if (engine::SceneObject* root = Resolve(hierarchyPath)) ActionOnEachUnder<T>(*root, action, condition);
    }

    template <class T>
    static void ReplaceGraphicColorUnder(engine::SceneObject& root, engine::Color color,
                                         const Condition<T>& condition = {}) {
        ActionOnEachUnder<T>(root, [color](T& component) { SetGraphicColor(component.Object(), color); }, condition);
    }
    template <class T>
    static void ReplaceGraphicColorUnder(std::string_view hierarchyPath, engine::Color color,
                                         const Condition<T>& condition = {}) {
        if (engine::SceneObject* root = Resolve(hierarchyPath)) ReplaceGraphicColorUnder<T>(*root, color, condition);
    }

    template <class T>
    static void ReplaceMaterialUnder(engine::SceneObject& root, engine::Material* material,
                                     const Condition<T>& condition = {}, int materialChannel = 0) {
        if (!material) {
            engine::Log::Error("While trying to replace, under '" + root.Name() +
                               "', all materials, for gameobject that have a component '" +
                               std::string(engine::TypeOf<T>().Name()) +
                               "', the material used as value for replacing is null.");
            return;
        }
        ActionOnEachUnder<T>(
            root,
            [&](T& component) {
                auto* renderer = component.Object().template GetComponent<engine::Renderer>();
                if (!renderer) {
                    engine::Log::Warning("Game object " + component.Object().Name() + " have no Renderer component",
                                         &component.Object());
                    return;
                }
                ReplaceChannel(*renderer, *material, materialChannel);
            },
            condition);
    }
    template <class T>
    static void ReplaceMaterialUnder(std::string_view hierarchyPath, engine::Material* material,
                                     const Condition<T>& condition = {}, int materialChannel = 0) {
        if (engine::SceneObject* root = Resolve(hierarchyPath))
            ReplaceMaterialUnder<T>(*root, material, condition, materialChannel);
    }

    template <class T>
    static void ReplaceMaterialInScene(engine::Material* material, const Condition<T>& condition = {},
                                       int materialChannel = 0) {
        if (!material) {
            engine::Log::Warning("Material for replacing type " + std::string(engine::TypeOf<T>().Name()) + " is null");
            return;
        }
        for (T* component : SceneUtility::FindAllObjectOfTypeInScene<T>()) {
            if (condition && !condition(*component)) continue;
            auto* renderer = component->Object().template GetComponent<engine::Renderer>();
            if (!renderer) {
                engine::Log::Warning("There is no renderer on " + component->Object().Name(), &component->Object());
                continue;
            }
            ReplaceChannel(*renderer, *material, materialChannel);
        }
    }

private:
    /// The object at the path, or nullptr with an error.
    static engine::SceneObject* Resolve(std::string_view hierarchyPath);
    static void SetGraphicColor(engine::SceneObject& object, engine::Color color);
    /// Replaces one shared material of the renderer; a channel it does not have is warned about and left alone.
    static void ReplaceChannel(engine::Renderer& renderer, engine::Material& material, int materialChannel);
};

} // namespace octolane
