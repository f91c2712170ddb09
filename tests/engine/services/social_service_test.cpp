/*
 * Checks that the social service initialises on a worker but reports it from `Update`, and that a
 * new run clears its state.
 */
#include "engine/services/social_service.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/run.h"
#include "engine/services/poll.h"

namespace engine {
namespace {

TEST(SocialService, InitialisesOnItsWorkerAndCallsBackOnTheMainThread) {
    Run::Begin();
    int initialised = 0;
    std::vector<bool> hidden;
    Social::SetAppId("123456");
    Social::Initialize([&] { ++initialised; }, [&](bool isHidden) { hidden.push_back(isHidden); });
    ASSERT_TRUE(PollUntil([] { return Social::IsInitialized(); }));
    EXPECT_EQ(initialised, 0) << "the callback waits for the main thread's update";
    Social::Update();
    // A second update must not call back again, so the count stays at 1.
    Social::Update();
    EXPECT_EQ(initialised, 1);

    Social::ActivateApp();
    // These reach the callback directly: no `Update` lies between them and the check of `hidden`.
    Social::NotifyAppHidden(true);
    Social::NotifyAppHidden(false);
    EXPECT_EQ(Social::ActivationCount(), 1);
    EXPECT_EQ(hidden, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Social::IsLoggedIn());
    EXPECT_EQ(Social::AppId(), "123456");

    Run::Begin();
    EXPECT_FALSE(Social::IsInitialized());
    EXPECT_EQ(Social::AppId(), "");
}

} // namespace
} // namespace engine
