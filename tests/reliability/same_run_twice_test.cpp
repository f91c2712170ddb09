/*
 * Plays each game twice with the same random touches and compares the two end states as text.
 * PlayOnce starts the game, draws actions from a generator of its own until the play time is over,
 * and returns the lines of EndState. Reinstall must come between the two plays: it ends the first
 * run, empties the data folder and seeds the engine's random numbers again, so that both plays
 * start alike.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/run.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/platform/application.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/preference_store.h"
#include "engine/render/window/window.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "flow/counters/int_counter.h"
#include "reliability/census.h"
#include "reliability/long_form.h"
#include "support/game_driver.h"

namespace octolane::testing {
namespace {

using engine::Vector2;

/// Game seconds of play: a short run in every check, a long one (OCTOLANE_REPLAY_SECONDS=300) in the soak.
double PlaySeconds() { return LongForm("OCTOLANE_REPLAY_SECONDS", 12.0); }

// Hexadecimal floats show each bit of the value: 0.5 prints as 0x1p-1, and two neighbouring floats
// that would round to the same decimal text still differ.
std::string Exact(engine::Vector3 v) { return fmt::format("{:a} {:a} {:a}", v.x, v.y, v.z); }

// Writes the parent before its children and the children in index order, so a changed sibling
// order shows up as a difference too.
void Describe(const engine::Transform& transform, const std::string& parent, std::vector<std::string>& lines) {
    const engine::SceneObject& object = transform.Object();
    const std::string path = parent + "/" + object.Name();
    const engine::Quaternion turn = transform.Rotation();
    lines.push_back(fmt::format("{} {} at {} turned {:a} {:a} {:a} {:a}", path, object.ActiveSelf() ? "on" : "off",
                                Exact(transform.Position()), turn.x, turn.y, turn.z, turn.w));
    for (int i = 0; i < transform.ChildCount(); ++i)
        Describe(transform.GetChild(i), path, lines);
}

/// A player whose every touch comes from one seed, played twice from a fresh install in one process: the end states
/// must agree to the last bit.
class SameRunTwice : public GameDriver, public ::testing::WithParamInterface<std::string> {
protected:
    /// The game's state line by line: the flow, every counter, and every object's activity and exact pose.
    std::vector<std::string> EndState() {
        std::vector<std::string> lines{fmt::format("frame {} state {} level {} {}", engine::Time::FrameCount(),
                                                   static_cast<int>(State()), LevelIndex(), LevelName())};
        for (IntCounter* counter : engine::World::FindObjectsOfType<IntCounter>(true))
            lines.push_back(fmt::format("counter {} {}", counter->Object().Name(), counter->Value()));
        for (engine::Scene* scene : engine::World::LoadedScenes())
            for (const auto& root : scene->RootObjects())
                Describe(root->GetTransform(), scene->Name(), lines);
        return lines;
    }

    std::vector<std::string> PlayOnce() {
        Start(GetParam());
        GiveConsent();
        // Separate from engine::Random, so the touches stay the same however many random numbers
        // the game itself draws.
        std::mt19937 touches(static_cast<uint32_t>(seed));
        auto any = [&] { return std::uniform_real_distribution<float>(0.0f, 1.0f)(touches); };
        // The time is checked only between actions, so the last one may run past the limit, in
        // both plays alike.
        while (engine::Time::UnscaledElapsed() < PlaySeconds() && !HasFatalFailure()) {
            // Of ten equally likely values, four tap, three drag, two hold and one takes the focus
            // away for half a second.
            const int action = std::uniform_int_distribution<int>(0, 9)(touches);
            if (action < 4) {
                TapAt({any(), any()});
            } else if (action < 7) {
                // The points are drawn in braces before the call, because braces evaluate from
                // left to right while the order of function arguments is unspecified. The drag
                // then lasts 0.2 to 1.2 seconds.
                const Vector2 from{any(), any()}, to{any(), any()};
                Drag(from, to, 0.2 + any());
            } else if (action < 9) {
                const Vector2 at{any(), any()};
                Hold(at, 0.2 + 2 * any());
            } else {
                engine::Application::NotifyFocus(false);
                Play(0.5);
                engine::Application::NotifyFocus(true);
            }
        }
        return EndState();
    }

    /// Ends the run and begins a new one on an empty data folder, as a fresh install.
    void Reinstall() {
        engine::Application::NotifyQuit();
        engine::World::Teardown();
        engine::PreferenceStore::OnQuit();
        engine::Window::Close();
        engine::Run::Begin();
        // Comes after the quit calls and the teardown, so that whatever they write is deleted as
        // well.
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        engine::DataFolder::Set(dataFolder);
        engine::Random::InitState(static_cast<int>(seed));
    }
};

TEST_P(SameRunTwice, OneSeedAndOneInputGiveOneEndState) {
    const std::vector<std::string> first = PlayOnce();
    // A fatal assertion in a helper returns only from that helper, so the test has to stop here
    // itself.
    if (HasFatalFailure()) return;
    Reinstall();
    const std::vector<std::string> second = PlayOnce();
    if (HasFatalFailure()) return;
    // Must be fatal, as the loop below indexes both lists by the size of the first.
    ASSERT_EQ(first.size(), second.size()) << "the two runs end with different numbers of objects";
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(first[i], second[i]) << "the runs part at line " << i << " of " << first.size();
}

INSTANTIATE_TEST_SUITE_P(Games, SameRunTwice, ::testing::ValuesIn(PlayableGames()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace octolane::testing
