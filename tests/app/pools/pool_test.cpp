/*
 * Tests object pools with a Coin component that notes calls from its pool and whether its object
 * was active then, plus the small components that destroy or disable their objects and a pool of
 * meshes. A pool fills itself when its object wakes, so MakePool sets the size and the model
 * first. Coins are copies of a dormant template that the fixture owns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/pools/lifecycle_components.h"
#include "app/pools/mesh_pool.h"
#include "app/pools/pool.h"
#include "engine/render/resources/asset_pool.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::SceneObject;

/// Notes what the pool tells it, and whether its object was active at that moment.
class Coin : public engine::Component, public IPoolInstance {
public:
    engine::Ref<IPool> GetPool() const override { return pool; }
    void SetPool(engine::Ref<IPool> value) override { pool = value; }
    void OnPoppedFromPool() override { notes.push_back(Object().ActiveSelf() ? "popped while on" : "popped"); }
    void OnPushedToPool() override { notes.push_back(Object().ActiveSelf() ? "pushed" : "pushed while off"); }

    engine::Ref<IPool> pool;
    std::vector<std::string> notes;
};
REFLECT(Coin, engine::Component) {}

class CoinPool : public Pool<Coin> {};
REFLECT(CoinPool, engine::Component) {}

class Pools : public engine::testing::EngineTest {
protected:
    CoinPool& MakePool(int32_t size, bool withModel = true) {
        SceneObject& object = SceneObject::Create("pool");
        object.SetActive(false);
        CoinPool& pool = object.AddComponent<CoinPool>();
        pool.OnAuthored();
        pool.size = size;
        if (withModel) pool.model = *coinTemplate;
        object.SetActive(true);
        return pool;
    }

    void SetUp() override {
        EngineTest::SetUp();
        coinTemplate = SceneObject::CreateDormant("coin");
        coinTemplate->AddComponent<Coin>();
    }
    void TearDown() override {
        // The fixture's members live on past TearDown, so the template is dropped here, ahead of
        // the base class's own tear-down.
        coinTemplate.reset();
        EngineTest::TearDown();
    }

    std::unique_ptr<SceneObject> coinTemplate;
};

TEST_F(Pools, APoolMakesItsCopiesAheadAndGrowsWhenEmpty) {
    CoinPool& pool = MakePool(3);
    ASSERT_EQ(pool.FreeCount(), 3u);
    EXPECT_EQ(pool.GetTransform().ChildCount(), 3);
    Coin& first = *pool.GetTransform().GetChild(0).Object().GetComponent<Coin>();
    // A new copy is handed to the pool like a returned one, but is already off.
    EXPECT_EQ(first.notes, std::vector<std::string>{"pushed while off"});

    std::vector<Coin*> out;
    out.reserve(4);
    // Three coins are ready; the fourth request makes one more and raises size from 3 to 4.
    for (int i = 0; i < 4; ++i)
        out.push_back(pool.GetInstance());
    EXPECT_EQ(pool.size, 4);
    EXPECT_TRUE(out[3]->Object().ActiveSelf());
    // The coin hears of being popped before its object is switched on.
    EXPECT_EQ(out[0]->notes.back(), "popped");
    EXPECT_EQ(out[0]->GetPool().Get(), static_cast<IPool*>(&pool));
    for (Coin* coin : out)
        pool.ReleaseInstance(*coin, false);
    // Last in, first out: out[3] was released last.
    EXPECT_EQ(pool.GetInstance(), out[3]);
}

TEST_F(Pools, ReleasingWithReparentKeepsLocalValuesAndOtherClassesAreRefused) {
    CoinPool& pool = MakePool(0);
    Coin* coin = pool.GetInstance();
    SceneObject& elsewhere = SceneObject::Create("elsewhere");
    elsewhere.GetTransform().SetPosition({5, 0, 0});
    coin->GetTransform().SetParent(&elsewhere.GetTransform(), false);
    coin->GetTransform().SetLocalPosition({1, 2, 3});
    pool.ReleaseInstance(static_cast<engine::Component&>(*coin), true);
    EXPECT_EQ(coin->GetTransform().Parent(), &pool.GetTransform());
    // Keeping the world position instead would give (6, 2, 3) under a pool at the origin, since
    // elsewhere stands at x = 5.
    EXPECT_EQ(coin->GetTransform().LocalPosition(), engine::Vector3(1, 2, 3));

    ExpectError("Released intance is not an instance of Coin");
    pool.ReleaseInstance(elsewhere.GetTransform(), true);
    EXPECT_EQ(pool.FreeCount(), 1u);
}

TEST_F(Pools, APoolWithoutAModelReportsEachCopyItCannotMake) {
    ExpectError("There is no model defined on pool {name}");
    CoinPool& pool = MakePool(2, false);
    EXPECT_EQ(pool.GetInstance(), nullptr);
    // Two copies fail on waking and one at GetInstance, which makes three; size does not grow for
    // a copy that was not made.
    EXPECT_EQ(log.Lines(engine::LogLevel::Error).size(), 3u);
    EXPECT_EQ(pool.size, 2);
}

TEST_F(Pools, LifecycleComponentsRemoveOrSwitchOffTheirObjects) {
    SceneObject& now = SceneObject::Create("now");
    now.SetActive(false);
    now.AddComponent<DestroyOnAwake>();
    // A Ref turns empty when its object is destroyed, so the test can ask after an object that is
    // gone.
    engine::Ref<SceneObject> nowRef(now);
    now.SetActive(true);
    EXPECT_FALSE(nowRef);

    SceneObject& later = SceneObject::Create("later");
    later.SetActive(false);
    // With the flag off the object survives its waking and is gone after the next Step.
    later.AddComponent<DestroyOnAwake>().destroyImmediate = false;
    engine::Ref<SceneObject> laterRef(later);
    later.SetActive(true);
    EXPECT_TRUE(laterRef);

    SceneObject& off = SceneObject::Create("off");
    // The object is already active, so the component wakes, and acts, inside AddComponent.
    off.AddComponent<DisableOnAwake>();
    EXPECT_FALSE(off.ActiveSelf());

    engine::Ref<SceneObject> nextFrame(SceneObject::Create("next frame"));
    nextFrame->AddComponent<DestroyOnNextFrame>();
    Step();
    EXPECT_FALSE(laterRef);
    EXPECT_TRUE(nextFrame);
    Step();
    EXPECT_FALSE(nextFrame);
}

TEST_F(Pools, AMeshPoolPicksAmongItsMeshes) {
    engine::AssetPool::Count(); // lets the last run's assets go before this run's take handles
    MeshPool& pool = engine::AssetPool::Adopt(std::make_unique<MeshPool>());
    EXPECT_EQ(pool.GetRandomMesh(), nullptr);
    engine::Mesh& only = engine::AssetPool::Adopt(std::make_unique<engine::Mesh>());
    pool.meshes = {engine::Ref<engine::Mesh>(only)};
    // With a single mesh each pick must be that one; the repeats would show an index past the end.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pool.GetRandomMesh(), &only);
}

} // namespace
} // namespace octolane
