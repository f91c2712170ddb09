#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Settings for a whole branch of UI: an alpha that multiplies into every group below, and switches for
/// interaction and for being hit by the pointer.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false; ///< Starts a new chain: groups above do not count.

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// The product of the alphas of the enabled groups on the object and above it.
    static float EffectiveAlpha(const SceneObject& object);
    static bool AllowsInteraction(const SceneObject& object);
    static bool AllowsRaycasts(const SceneObject& object);
};

} // namespace engine
