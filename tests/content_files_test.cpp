/*
 * Loads every YAML file in the content tree to show that none is broken. The test goes through the
 * games one by one, makes each the current game and lists the files of its folder by relative
 * path. Scenes are loaded, run for a frame and unloaded; other files go through the asset loader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// The folders of content that load on their own: common/, and each game's folder over it.
std::vector<std::string> Games() {
    // The empty name stands for common/ without a game. It is always there and stays first, which
    // is why the sort starts at the second entry.
    std::vector<std::string> games{""};
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Content::Root() / "games", ignored))
        if (entry.is_directory()) games.push_back(entry.path().filename().string());
    std::sort(games.begin() + 1, games.end());
    return games;
}

// Paths come back relative to the folder, the form in which assets are asked for, and sorted so
// that each run takes the same order. A missing folder gives an empty list.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml")
            files.push_back(std::filesystem::relative(entry.path(), folder));
    std::sort(files.begin(), files.end());
    return files;
}

class ContentFiles : public testing::EngineTest {};

// Every scene, template and data asset in the tree loads without a single error, each in the game that owns it.
TEST_F(ContentFiles, EveryFileUnderContentLoadsWithoutErrors) {
    ASSERT_TRUE(std::filesystem::is_directory(Content::Root() / "common")) << Content::Root();
    for (const std::string& game : Games()) {
        // Set before anything loads, because the current game decides which folder lies over
        // common/.
        Content::SetGame(game);
        std::filesystem::path folder = game.empty() ? Content::Root() / "common" : Content::Root() / "games" / game;
        for (const std::filesystem::path& file : FilesBelow(folder)) {
            SCOPED_TRACE(folder / file);
            std::filesystem::path path = file;
            // For example, cars/taxi.yaml is asked for as "cars/taxi".
            path.replace_extension();
            // The first folder of the path decides. A scene goes by its bare name, so
            // scenes/menu.yaml loads as "menu".
            if (*file.begin() == "scenes") {
                Scene* scene = SceneLoading::LoadNow(path.filename().string());
                ASSERT_NE(scene, nullptr);
                // A frame is run so that errors from waking and updating count too, and the scene
                // is unloaded before the next file.
                Step();
                World::UnloadScene(*scene);
            } else {
                Asset* asset = Assets::Load(path.generic_string(), TypeOf<Asset>());
                EXPECT_NE(asset, nullptr);
                // The root is not used here; it is asked for so that errors met in getting it
                // count as well.
                if (auto* kept = dynamic_cast<Template*>(asset)) kept->Root();
            }
        }
    }
}

} // namespace
} // namespace engine
