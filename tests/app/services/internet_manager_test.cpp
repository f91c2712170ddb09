/*
 * Checks that the network state is polled once on waking and then at intervals of real time, and
 * that the callback runs only when a poll differs from the one before. The test sets what the
 * engine reports, steps frames and reads the static Connectivity.
 */
#include <gtest/gtest.h>

#include "app/services/internet_manager.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/services/network_status.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

class InternetManagers : public engine::testing::EngineTest {};

TEST_F(InternetManagers, PollAtOnceAndThenInRealTimeTellingOnlyOfChanges) {
    engine::NetworkStatus::SetReachability(engine::NetworkReach::Carrier);
    // The carrier is already reachable, but nothing has polled yet, so the answer is still None.
    EXPECT_EQ(InternetManager::Connectivity(), NetworkType::None);
    auto& manager = engine::SceneObject::Create("Network").AddComponent<InternetManager>();
    EXPECT_EQ(InternetManager::Connectivity(), NetworkType::Carrier) << "the first poll runs when it wakes";

    int changes = 0;
    manager.OnNetworkChanged = [&changes] { ++changes; };
    // Game time stands still from here on, so every later poll must be counted in real time.
    engine::Time::SetScale(0);
    Step(60);
    EXPECT_EQ(changes, 0);

    engine::NetworkStatus::SetReachability(engine::NetworkReach::LocalNetwork);
    // At 60 frames a second, 40 frames are about 0.67 s, long enough to hold a poll.
    Step(40);
    EXPECT_EQ(InternetManager::Connectivity(), NetworkType::LAN) << "real time goes on at a time scale of 0";
    EXPECT_EQ(changes, 1);

    engine::NetworkStatus::SetReachability(engine::NetworkReach::None);
    Step(40);
    EXPECT_EQ(InternetManager::Connectivity(), NetworkType::None);
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace octolane
