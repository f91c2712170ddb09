#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/services/facebook_manager.h"
#include "app/services/haptic_manager.h"
#include "app/services/tenjin_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/services/social_service.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

class Services : public engine::testing::EngineTest {};

/// Frames of a millisecond or more to wait for a service's check on its worker thread: the check takes a few
/// milliseconds, and a machine busy with other work may not run that thread for a while.
constexpr int FramesToWaitForAService = 10000;

TEST_F(Services, TheSocialManagerActivatesTheAppOnceTheServiceIsUp) {
    engine::SceneObject::Create("Social").AddComponent<FacebookManager>();
    EXPECT_FALSE(FacebookManager::IsLoggedIn());
    ASSERT_TRUE(StepUntil(
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine::Social::Update();
            return FacebookManager::IsInitialized();
        },
        FramesToWaitForAService));
    EXPECT_EQ(engine::Social::ActivationCount(), 1);
    engine::Social::NotifyAppHidden(true); // heard, and nothing to do
    EXPECT_EQ(engine::Social::ActivationCount(), 1);
    EXPECT_EQ(FacebookManager::FacebookAppId(), "");
    engine::Social::SetAppId("1234567890");
    EXPECT_EQ(FacebookManager::FacebookAppId(), "1234567890");
    // Haptics are no-ops on this platform; they must answer without a device.
    HapticManager::Selection();
    HapticManager::Impact(ImpactFeedback::Heavy);
    HapticManager::Notification(NotificationFeedback::Error);
    HapticManager::SetIsEnabled(false);
    EXPECT_FALSE(HapticManager::IsEnabled());
}

TEST_F(Services, TheAttributionStandInIsTheSingletonAndReadyOnceItWakes) {
    TenjinManager& attribution = engine::SceneObject::Create("Attribution").AddComponent<TenjinManager>();
    EXPECT_TRUE(attribution.IsInitialized());
    EXPECT_EQ(TenjinManager::Instance(), &attribution);
}

} // namespace
} // namespace octolane
