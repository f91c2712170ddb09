#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loading.h"
#include "support/engine_test.h"

namespace engine::testing {

/// A content folder of its own for each test, with a game called "test": files are written into it as the test
/// needs them.
class ContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = dataFolder / "content";
        Content::SetRoot(root);
        Content::SetGame("test");
    }

    /// Writes a file below the content root: "games/test/scenes/Level.yaml", "common/props/cone.yaml".
    void Write(std::string_view name, std::string_view text) {
        std::filesystem::path file = root / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    /// Loads a scene of the game at once; fails the test when it gives nothing.
    Scene& LoadScene(std::string_view name) {
        Scene* scene = SceneLoading::LoadNow(name);
        if (!scene) throw std::runtime_error("the scene did not load");
        return *scene;
    }

    std::filesystem::path root;
};

} // namespace engine::testing
