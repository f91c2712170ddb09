/*
 * Checks that a pause notification reaches components only when the paused state changes, by
 * sending repeated notifications and comparing what a listening component recorded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine::testing {
namespace {

/// Notes each pause it hears.
class PauseListener : public Component {
public:
    void OnPause(bool paused) override { heard.push_back(paused); }

    std::vector<bool> heard;
};
REFLECT(PauseListener, Component) {}

class ApplicationTest : public EngineTest {};

TEST_F(ApplicationTest, PauseReachesComponentsOnceAChangeAndARestoreWithoutAPauseIsNoResume) {
    auto& listener = SceneObject::Create("Listener").AddComponent<PauseListener>();
    // The application starts unpaused, so this resume changes nothing and must not be heard. Of
    // the five calls only the first true and the false after it count.
    Application::NotifyPause(false);
    Application::NotifyPause(true);
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    Application::NotifyPause(false);
    EXPECT_EQ(listener.heard, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace engine::testing
