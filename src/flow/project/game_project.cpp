/*
 * Finds the game's project asset and derives preference keys and the title text from it. Callers
 * go through Current, which keeps the loaded asset in a slot local to the run; a missing asset is
 * an accepted state that each user handles.
 */
#include "flow/project/game_project.h"

#include <fmt/format.h>

#include "engine/content/assets.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/screen_text.h"

namespace octolane {
namespace {
struct CurrentProject {
    engine::Ref<GameProject> project;
    bool missingReported = false; ///< Every key would ask again; one line a run says enough.
};
engine::RunLocal<CurrentProject> current;
} // namespace

GameProject* GameProject::Current() {
    CurrentProject& slot = *current;
    // An empty slot leads to another load attempt, while missingReported keeps repeated failures
    // down to one log line.
    if (slot.project) return slot.project.Get();
    std::string problem;
    slot.project = engine::Ref<GameProject>::FromObject(
        engine::Assets::TryLoad(AssetName, engine::TypeOf<GameProject>(), problem));
    if (!slot.project && !slot.missingReported) {
        slot.missingReported = true;
        engine::Log::Error(fmt::format("No \"{}\" asset: preference keys have no prefix ({})", AssetName, problem));
    }
    return slot.project.Get();
}

// With the prefix "game", both "level" and ".level" give "game.level"; without a project, both
// give ".level".
std::string GameProject::GetPreferencePath(std::string_view key) {
    GameProject* project = Current();
    std::string path = project ? project->preferencePath : std::string{};
    if (!key.starts_with('.')) path += '.';
    path += key;
    return path;
}

void GameProjectTitleText::OnStart() {
    auto* text = GetComponent<engine::ScreenText>();
    GameProject* project = GameProject::Current();
    // When either is missing, the text keeps what it already shows.
    if (text && project) text->SetText(project->gameTitle);
}

REFLECT(GameProjectModule, engine::Asset) {}
REFLECT(GameProject, GameProjectModule) { FIELDS(gameTitle, preferencePath); }
REFLECT(GameProjectTitleText, engine::Component) {}

} // namespace octolane
