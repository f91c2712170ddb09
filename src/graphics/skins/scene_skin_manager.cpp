/*
 * Keeps the current skin, recording it before its restyling runs so that code called from there
 * already finds it.
 */
#include "graphics/skins/scene_skin_manager.h"

namespace octolane {

void SceneSkinManager::SetCurrent(SceneSkin* value) { current = value; }

void SceneSkinManager::Apply(SceneSkin& levelSkin) {
    current = levelSkin;
    levelSkin.Apply();
}

REFLECT(SceneSkinManager, engine::Component) { FIELDS(current); }

} // namespace octolane
