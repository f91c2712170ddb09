/*
 * Registers the fade enums for reflection and carries out what follows a completed fade-out. Both
 * overloads end in the same code, and None leaves the object as it is.
 */
#include "tween/fades/fade_types.h"

#include "engine/core/reflection.h"
#include "foundation/scene/game_object_extensions.h"

namespace octolane {

REFLECT_ENUM(FadeOutEndAction, None, Inactive, Destroy);
REFLECT_ENUM(EndAction, None, Inactive, Destroy);
REFLECT_ENUM(FadeState, FadedIn, FadedOut);
REFLECT_ENUM(TriggerAction, On, Off, Switch);

void ApplyEndAction(engine::SceneObject& object, FadeOutEndAction action) {
    if (action == FadeOutEndAction::Inactive) object.SetActive(false);
    if (action == FadeOutEndAction::Destroy) GameObjectExtensions::DestroySelf(object);
}

void ApplyEndAction(engine::SceneObject& object, EndAction action) {
    // The cast relies on both enums giving the same numbers to the same names; a value changed in
    // one must change in the other.
    ApplyEndAction(object, static_cast<FadeOutEndAction>(action));
}

} // namespace octolane
