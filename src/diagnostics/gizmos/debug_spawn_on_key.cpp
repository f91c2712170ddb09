/*
 * Waking can turn the children into inactive templates, which each key press then copies under
 * this object.
 */
#include "diagnostics/gizmos/debug_spawn_on_key.h"

#include "engine/scene/instantiate.h"
#include "foundation/scene/game_object_extensions.h"
#include "input/source/input_sync.h"

namespace octolane {

void DebugSpawnOnKey::OnWake() {
    // A source list that is already filled wins, and the children then stay active.
    if (!source.empty() || !autoFill) return;
    for (engine::SceneObject* child : GameObjectExtensions::GetChilds(Object())) {
        source.emplace_back(*child);
        child->SetActive(false);
    }
}

void DebugSpawnOnKey::OnFrame() {
    if (!InputSync::Input().GetKeyDown(key)) return;
    // Originals destroyed since are skipped; copies are activated because gathered templates are
    // inactive.
    for (const engine::Ref<engine::SceneObject>& original : source)
        if (const engine::SceneObject* live = original.Get())
            engine::Instantiate(*live, &GetTransform(), false).SetActive(true);
}

REFLECT(DebugSpawnOnKey, engine::Component) { FIELDS(key, source, autoFill); }

} // namespace octolane
