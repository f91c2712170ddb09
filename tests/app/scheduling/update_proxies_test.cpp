/*
 * Checks the proxies that pass updates on from producers to followers: one mirrors a single
 * producer, the composite waits for a whole list. A Tally serves as producer or as follower, and
 * its count shows how many updates got through. Each proxy is set up while its object is inactive,
 * then woken, and followers are attached to it last.
 */
#include <gtest/gtest.h>

#include "app/scheduling/update_proxies.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::SceneObject;

/// Counts its updates.
class Tally : public UpdateableBehaviour {
public:
    int updates = 0;

protected:
    void OnUpdate() override { ++updates; }
};
REFLECT(Tally, UpdateableBehaviour) {}

class UpdateProxies : public engine::testing::EngineTest {
protected:
    template <class T>
    static T& Make(const char* name) {
        return SceneObject::Create(name).AddComponent<T>();
    }

    /// A composite over the given components, and a follower of it.
    Tally& FollowComposite(std::vector<engine::Ref<UpdateableBehaviour>> listed) {
        SceneObject& object = SceneObject::Create("composite");
        // Kept inactive until the list is filled, so that the composite wakes with its producers
        // already in place.
        object.SetActive(false);
        auto& composite = object.AddComponent<UpdateableBehaviourCompositeProxy>();
        composite.updateableList = std::move(listed);
        object.SetActive(true);
        Tally& follower = Make<Tally>("follower");
        follower.SetUpdateMode(UpdateMode::UpdateableUpdate);
        follower.SetUpdateable(&composite);
        return follower;
    }
};

TEST_F(UpdateProxies, TheCompositeUpdatesOnceAllListedHaveUpdatedInTheFrame) {
    Tally& a = Make<Tally>("a");
    Tally& b = Make<Tally>("b");
    Tally& follower = FollowComposite({engine::Ref<UpdateableBehaviour>(a), engine::Ref<UpdateableBehaviour>(b)});
    // Both producers update in each of the 3 frames, so the composite completes, and the follower
    // ticks, once per frame.
    Step(3);
    EXPECT_EQ(follower.updates, 3);
    a.ApplyUpdate(); // a third notification in the frame applies the composite again
    EXPECT_EQ(follower.updates, 4);
    // With b off, one of the two listed updates is missing in each frame, so the composite stays
    // incomplete.
    b.SetIsActive(false);
    Step(2);
    EXPECT_EQ(follower.updates, 4);
}

TEST_F(UpdateProxies, ACompositeThatListsOneComponentTwiceNeverCompletes) {
    Tally& a = Make<Tally>("a");
    // The list has two entries but a single component behind them, so the composite goes on
    // waiting. An empty list, below, does not count as complete either.
    Tally& follower = FollowComposite({engine::Ref<UpdateableBehaviour>(a), engine::Ref<UpdateableBehaviour>(a)});
    Tally& lonely = FollowComposite({});
    Step(3);
    EXPECT_EQ(follower.updates, 0);
    EXPECT_EQ(lonely.updates, 0);
}

TEST_F(UpdateProxies, SwitchingTheProxyOffStopsItsFollowersButNotItsProducer) {
    Tally& producer = Make<Tally>("producer");
    SceneObject& object = SceneObject::Create("proxy");
    object.SetActive(false);
    auto& proxy = object.AddComponent<UpdateableBehaviourProxy>();
    proxy.SetUpdateable(&producer);
    object.SetActive(true);
    // The test never sets this mode; the proxy comes with it.
    EXPECT_EQ(proxy.GetUpdateMode(), UpdateMode::UpdateableUpdate);
    Tally& follower = Make<Tally>("follower");
    follower.SetUpdateMode(UpdateMode::UpdateableUpdate);
    follower.SetUpdateable(&proxy);
    Step(2);
    EXPECT_EQ(follower.updates, 2);
    // The follower stops at 2 while the producer, which does not depend on the proxy, goes on to
    // 4.
    proxy.SetIsActive(false);
    Step(2);
    EXPECT_EQ(follower.updates, 2);
    EXPECT_EQ(producer.updates, 4);
}

} // namespace
} // namespace octolane
