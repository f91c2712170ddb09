/*
 * Checks how a track gathers the blocks among its children and chains them end to start when the
 * level is built. Raising the Building state reaches the track through the
 * TrackBuildingStateMachine that SetUp creates. The track then asks each block to build, lines up
 * those that agree and have both markers, and runs their post-build. Holders stand in for a block
 * by offering the markers of a child, either picked from a template list or placed there
 * beforehand.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/resources/asset_pool.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "flow/state/level_state_machine.h"
#include "support/engine_test.h"
#include "tracks/building/track.h"
#include "tracks/building/track_block_holders.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

/// A block that counts its post-builds and may refuse to build.
class CountingBlock : public TrackBlock {
public:
    bool Build() override { return accepts; }
    void PostBuild() override { ++postBuilds; }

    // The answer Build gives; false makes a building track skip the block.
    bool accepts = true;
    int postBuilds = 0;
};
REFLECT(CountingBlock, TrackBlock) {}

/// Templates held by the test instead of by resource paths.
class HeldBlockList : public AbstractTrackBlockPrefabList {
public:
    int Count() const override { return static_cast<int>(templates.size()); }
    // The bounds-checked at throws for a wrong index, so a bad pick fails the test instead of
    // reading past the list.
    const SceneObject* GetElementAt(int index) const override { return templates.at(index).Get(); }

    // References to scene objects that the scene owns; the list does not keep copies of them.
    std::vector<engine::Ref<SceneObject>> templates;
};
REFLECT(HeldBlockList, AbstractTrackBlockPrefabList) {}

class TrackBuilding : public engine::testing::EngineTest {
protected:
    /// A block of the given length along z, its start marker at its origin, lying somewhere off the road.
    static CountingBlock& MakeBlock(const char* name, Transform* parent, float length, Vector3 scatteredAt) {
        SceneObject& object = SceneObject::Create(name, parent);
        object.GetTransform().SetPosition(scatteredAt);
        auto& block = object.AddComponent<CountingBlock>();
        // With the start marker at the object's origin, a chained block's own position is where
        // its start lies, which keeps the expected numbers simple.
        block.start = &SceneObject::Create("Start", &object.GetTransform()).GetTransform();
        Transform& end = SceneObject::Create("End", &object.GetTransform()).GetTransform();
        end.SetLocalPosition({0, 0, length});
        block.end = &end;
        return block;
    }
    static Track& MakeTrack() {
        SceneObject& object = SceneObject::Create("Track");
        // Off the world's origin, so that a chain wrongly begun at zero would show.
        object.GetTransform().SetPosition({1, 0, 0});
        return object.AddComponent<Track>();
    }
    // Raises the level's event directly, so no level has to be loaded and no frame stepped.
    static void BuildLevel() { LevelStateMachine::OnStateChanged().Raise(LevelState::Building); }

    void SetUp() override {
        EngineTest::SetUp();
        SceneObject::Create("Level Base").AddComponent<TrackBuildingStateMachine>();
    }
};

TEST_F(TrackBuilding, ScatteredBlocksLineUpEndToStartWhenTheLevelBuilds) {
    Track& track = MakeTrack();
    Transform& parent = track.GetTransform();
    CountingBlock& a = MakeBlock("A", &parent, 2, {5, 3, -7});
    // A child without a block component, placed between two blocks, must neither move nor break
    // the chain.
    SceneObject& scenery = SceneObject::Create("Scenery", &parent);
    scenery.GetTransform().SetPosition({9, 9, 9});
    CountingBlock& b = MakeBlock("B", &parent, 3, {-4, 0, 12});
    CountingBlock& c = MakeBlock("C", &parent, 1, {0, -2, 30});
    BuildLevel();
    // The chain begins at the track's position. Lengths 2, 3 and 1 put the joints at z 2 and z 5
    // and the end at z 6.
    EXPECT_EQ(a.start->Position(), Vector3(1, 0, 0));
    EXPECT_EQ(b.start->Position(), a.end->Position());
    EXPECT_EQ(c.start->Position(), b.end->Position());
    EXPECT_EQ(c.end->Position(), Vector3(1, 0, 6));
    EXPECT_EQ(scenery.GetTransform().Position(), Vector3(9, 9, 9));
    EXPECT_EQ(a.postBuilds + b.postBuilds + c.postBuilds, 3);
    EXPECT_EQ(TrackBuildingStateMachine::Instance()->State(), TrackBuildingState::Initializing);

    // A second build would pull the block back to the start, so its staying at x 50 shows that the
    // track ignores the event.
    a.GetTransform().SetPosition({50, 0, 0});
    BuildLevel();
    EXPECT_EQ(a.GetTransform().Position(), Vector3(50, 0, 0)) << "a track builds once";
    EXPECT_EQ(a.postBuilds, 1);
}

TEST_F(TrackBuilding, BlocksThatRefuseOrOfferNoMarkersAreSkippedAndTheChainClosesOverThem) {
    Track& track = MakeTrack();
    Transform& parent = track.GetTransform();
    CountingBlock& first = MakeBlock("First", &parent, 2, {});
    CountingBlock& refusing = MakeBlock("Refusing", &parent, 5, {0, 0, 40});
    // Build returns false, so the block is neither moved nor given its post-build.
    refusing.accepts = false;
    CountingBlock& unmarked = MakeBlock("Unmarked", &parent, 5, {0, 0, 60});
    // This block agrees to build, but without an end the next one would have nothing to join, so
    // it is left out as well and gets no post-build.
    unmarked.end = nullptr;
    CountingBlock& last = MakeBlock("Last", &parent, 1, {0, 0, 80});
    BuildLevel();
    EXPECT_TRUE(log.Contains("Block Refusing has been skipped"));
    EXPECT_TRUE(log.Contains("Block Unmarked has no valid Start & End, it has been skipped"));
    // Both skipped blocks add no length: the last one starts at z 2, straight after the first.
    EXPECT_EQ(last.start->Position(), first.end->Position());
    EXPECT_EQ(refusing.GetTransform().Position(), Vector3(0, 0, 40));
    EXPECT_EQ(unmarked.postBuilds + refusing.postBuilds, 0);
}

TEST_F(TrackBuilding, ReorderingChainsTheBlocksAgainWithoutBuildingThem) {
    Track& track = MakeTrack();
    // Switches off building on the level event, so the blocks stay scattered until ReorderTrack is
    // called.
    track.buildAtRuntime = false;
    Transform& parent = track.GetTransform();
    CountingBlock& a = MakeBlock("A", &parent, 2, {5, 3, -7});
    CountingBlock& refusing = MakeBlock("Refusing", &parent, 3, {-4, 0, 12});
    refusing.accepts = false; // reordering does not ask
    CountingBlock& unmarked = MakeBlock("Unmarked", &parent, 5, {0, 0, 60});
    unmarked.start = nullptr;
    CountingBlock& c = MakeBlock("C", &parent, 1, {0, -2, 30});
    BuildLevel();
    EXPECT_EQ(a.GetTransform().Position(), Vector3(5, 3, -7)) << "this track does not build at run time";

    // Only the markers count here. The block that refuses to build is chained too and runs from z
    // 2 to z 5.
    track.ReorderTrack();
    EXPECT_EQ(a.start->Position(), Vector3(1, 0, 0));
    EXPECT_EQ(refusing.start->Position(), a.end->Position());
    EXPECT_EQ(c.start->Position(), refusing.end->Position());
    // A block without a start cannot be joined, so reordering leaves it where it lies and closes
    // the chain over it.
    EXPECT_EQ(unmarked.GetTransform().Position(), Vector3(0, 0, 60));
    EXPECT_TRUE(log.Contains("Block Unmarked has no valid Start & End, it has been skipped"));
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u) << "a warning while the game plays";
    EXPECT_EQ(a.postBuilds + refusing.postBuilds + c.postBuilds, 0);
}

TEST_F(TrackBuilding, ATrackWithoutAStateMachineWarnsAndStaysAsLaidOut) {
    // SetUp has already made a state machine. It is destroyed at once, before the track exists, so
    // that the track finds none.
    engine::DestroyImmediate(TrackBuildingStateMachine::Instance()->Object());
    Track& track = MakeTrack();
    CountingBlock& block = MakeBlock("A", &track.GetTransform(), 2, {3, 3, 3});
    BuildLevel();
    EXPECT_TRUE(log.Contains("No TrackBuildingStateMachine instance found, this track won't build at runtime"));
    EXPECT_EQ(block.GetTransform().Position(), Vector3(3, 3, 3));
}

TEST_F(TrackBuilding, RandomBlocksUseEachTemplateOnceBeforeAnyTwice) {
    // The pool takes ownership of the list and gives back a reference, which the holders below can
    // share.
    auto& list = engine::AssetPool::Adopt(std::make_unique<HeldBlockList>());
    for (const char* name : {"T0", "T1", "T2"}) {
        CountingBlock& model = MakeBlock(name, nullptr, 1, {});
        // The templates are models to copy from, so they are kept inactive in the scene.
        model.Object().SetActive(false);
        list.templates.emplace_back(&model.Object());
    }
    Track& track = MakeTrack();
    std::vector<RandomTrackBlock*> holders;
    // As many holders as templates: three picks must use each template exactly once, whatever the
    // random order.
    for (int i = 0; i < 3; ++i) {
        auto& holder = SceneObject::Create("Holder", &track.GetTransform()).AddComponent<RandomTrackBlock>();
        holder.prefabList = &list;
        holders.push_back(&holder);
    }
    BuildLevel();
    std::set<std::string> used;
    for (RandomTrackBlock* holder : holders) {
        // An assertion rather than an expectation, because GetChild(0) below needs the child to
        // exist.
        ASSERT_EQ(holder->GetTransform().ChildCount(), 1);
        used.insert(holder->GetTransform().GetChild(0).Object().Name());
    }
    // A set drops equal names, so its size reaches 3 only if the copies come from three different
    // templates.
    EXPECT_EQ(used.size(), 3u);
    // Start and End pass on the markers of the copy, so the track chains holders like ordinary
    // blocks.
    EXPECT_EQ(holders[2]->Start()->Position(), holders[1]->End()->Position());

    // Called directly, since the track would not build again on the level event.
    ASSERT_TRUE(holders[0]->Build());
    EXPECT_EQ(holders[0]->GetTransform().ChildCount(), 1) << "a rebuild replaces the copy";

    // A holder without a list has nothing to copy, so its build fails with a message instead of
    // reading a null list.
    auto& none = SceneObject::Create("Bare").AddComponent<RandomTrackBlock>();
    EXPECT_FALSE(none.Build());
    EXPECT_TRUE(log.Contains("No prefab list defined"));
}

TEST_F(TrackBuilding, AHolderOffersTheMarkersOfItsFirstChildBlock) {
    Track& track = MakeTrack();
    auto& holder = SceneObject::Create("Holder", &track.GetTransform()).AddComponent<TrackBlockFromPopupList>();
    // The first child carries no block, so the holder has to look past it to find the held one.
    SceneObject::Create("Decoration", &holder.GetTransform());
    CountingBlock& held = MakeBlock("Held", &holder.GetTransform(), 2, {7, 7, 7});
    CountingBlock& after = MakeBlock("After", &track.GetTransform(), 1, {});
    BuildLevel();
    EXPECT_EQ(holder.block(), &held);
    // Placing the holder by the held block's markers brings the held block from (7, 7, 7) to the
    // start of the track. Its length of 2 puts the next block at z 2.
    EXPECT_EQ(held.start->Position(), Vector3(1, 0, 0));
    EXPECT_EQ(after.start->Position(), Vector3(1, 0, 2));
    EXPECT_EQ(held.postBuilds, 0) << "a holder builds nothing of its block";

    auto& empty = SceneObject::Create("Empty holder").AddComponent<TrackBlockFromPopupList>();
    // SetBlock replaces the search among the children: the block given here is not a child of the
    // holder, and its markers are offered all the same.
    empty.SetBlock(&after);
    EXPECT_EQ(empty.block(), &after);
    EXPECT_EQ(empty.Start(), after.start.Get());
    EXPECT_EQ(empty.End(), after.end.Get());
}

TEST_F(TrackBuilding, ATemplateListGivesNothingForAnEmptyListOrAPathThatLoadsNoBlock) {
    auto& list = engine::AssetPool::Adopt(std::make_unique<TrackBlockList>());
    // An empty list gives null even for index 0 and does not throw.
    EXPECT_EQ(list.GetElementAt(0), nullptr);
    list.prefabResourcePathnames = {"nowhere/no_block"};
    ExpectError("The prefab at resource path 'nowhere/no_block' can't be loaded (file doesn't exists or is not a "
                "TrackBlock)");
    // A path that loads no block logs the error and gives null, so callers must check the result.
    EXPECT_EQ(list.GetElementAt(0), nullptr);
    // Once the list has entries, an index past its end throws instead of giving null.
    EXPECT_THROW(list.GetElementAt(1), std::out_of_range);
}

} // namespace
} // namespace octolane
