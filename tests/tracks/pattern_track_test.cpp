/*
 * Checks a track that lays copies of template blocks end to end across a window around a moving
 * head. The provider holds the templates in laying order, and the track takes from it, joins each
 * copy's in connector to the out connector before it, and removes blocks that fall behind. One
 * update lays at most seven blocks, so the cases step several frames before they look at a full
 * window. SetUp makes the head and the provider, which MakeTemplate and MakeTrack then rely on.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine_test.h"
#include "tracks/patterns/pattern_track.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

class PatternTracks : public engine::testing::EngineTest {
protected:
    /// A template two units long on x, joined at its two ends, kept under the provider.
    PatternTrackBlock& MakeTemplate(const char* name, bool withConnectors = true) {
        // Being a child of the provider matters: the provider hides its children when it starts.
        SceneObject& object = SceneObject::Create(name, &provider->GetTransform());
        auto& block = object.AddComponent<PatternTrackBlock>();
        block.bounds = engine::Bounds::FromCenterSize({}, {2, 1, 1});
        if (withConnectors) {
            block.inConnector = &SceneObject::Create("IN", &object.GetTransform()).GetTransform();
            block.inConnector->SetLocalPosition({-1, 0, 0});
            block.outConnector = &SceneObject::Create("OUT", &object.GetTransform()).GetTransform();
            block.outConnector->SetLocalPosition({1, 0, 0});
        }
        // The order of this list is the order in which blocks are laid, so the order of
        // MakeTemplate calls in a test counts.
        provider->blockList.emplace_back(&block);
        return block;
    }
    /// A track whose window reaches 10 units either side of the head.
    PatternTrack& MakeTrack() {
        SceneObject& object = SceneObject::Create("Track");
        // Kept inactive until head, provider and window are set, so the track does not start
        // without them.
        object.SetActive(false);
        auto& track = object.AddComponent<PatternTrack>();
        track.trackHead = head;
        track.blocksProvider = provider;
        track.trackBounds = engine::Bounds::FromCenterSize({}, {20, 4, 4});
        object.SetActive(true);
        return track;
    }
    // The base fixture is set up before any scene object is created.
    void SetUp() override {
        EngineTest::SetUp();
        head = &SceneObject::Create("Head").GetTransform();
        provider = &SceneObject::Create("Provider").AddComponent<PatternBlockProvider>();
    }
    /// Each block starts where the one before it ends.
    static bool IsJoined(const PatternTrack& track) {
        // Compares world positions of the joints: a block at x -9 ends at -9 + 1 = -8, and the
        // next one at x -7 starts at -7 - 1 = -8. An empty track or a single block counts as
        // joined, so tests check the size or the positions as well.
        for (size_t i = 1; i < track.generatedPatterns.size(); ++i) {
            const PatternInstance& before = track.generatedPatterns[i - 1];
            const PatternInstance& after = track.generatedPatterns[i];
            if (before.gameObject->GetTransform().Position() + before.outConnectorWorldDecal !=
                after.gameObject->GetTransform().Position() + after.inConnectorWorldDecal)
                return false;
        }
        return true;
    }
    static std::vector<std::string> Names(const PatternTrack& track) {
        std::vector<std::string> names;
        names.reserve(track.generatedPatterns.size());
        for (const PatternInstance& instance : track.generatedPatterns)
            names.push_back(instance.gameObject->Name());
        return names;
    }

    Transform* head = nullptr;
    PatternBlockProvider* provider = nullptr;
};

TEST_F(PatternTracks, BlocksComeInListOrderJoinedInToOutAcrossTheWindow) {
    MakeTemplate("A");
    MakeTemplate("B");
    MakeTemplate("C");
    PatternTrack& track = MakeTrack();
    // The window from -10 to 10 takes ten blocks of length 2: seven in the first update and three
    // in the second. The first block's in connector sits on the window's edge, which puts its
    // centre at -9.
    Step(2);
    EXPECT_EQ(Names(track), (std::vector<std::string>{"A", "B", "C", "A", "B", "C", "A", "B", "C", "A"}));
    EXPECT_TRUE(IsJoined(track));
    EXPECT_EQ(track.generatedPatterns.front().gameObject->GetTransform().Position(), Vector3(-9, 0, 0));
    EXPECT_FALSE(provider->blockList[0]->Object().ActiveSelf()) << "templates are hidden at the start";
}

TEST_F(PatternTracks, AFarJumpIsSpreadOverFramesOfSevenBlocks) {
    MakeTemplate("A");
    PatternTrack& track = MakeTrack();
    Step(2);
    // The window now runs from 90 to 110, far past the last block at x 9. The road is carried on
    // from there instead of restarting at the head.
    head->SetPosition({100, 0, 0});
    Step();
    EXPECT_EQ(track.generatedPatterns.size(), 10u) << "seven laid, seven removed behind";
    // Seven more blocks of length 2 from the old end: 9 + 14 = 23.
    EXPECT_EQ(track.generatedPatterns.back().gameObject->GetTransform().Position(), Vector3(23, 0, 0));
    // From x 23 to x 109 are 43 more blocks, seven frames at seven a frame, so 20 frames leave
    // room to spare.
    Step(20);
    EXPECT_TRUE(IsJoined(track));
    // This block covers 88 to 90 and only touches the window's edge, yet it is kept.
    EXPECT_EQ(track.generatedPatterns.front().gameObject->GetTransform().Position(), Vector3(89, 0, 0));
    EXPECT_EQ(track.generatedPatterns.back().gameObject->GetTransform().Position(), Vector3(109, 0, 0));
}

TEST_F(PatternTracks, AnEmptyProviderLaysNothing) {
    PatternTrack& track = MakeTrack();
    Step(3);
    EXPECT_TRUE(track.generatedPatterns.empty());
    // Without blocks the bounds are empty rather than the size of the window.
    EXPECT_EQ(track.ComputeGeneratedPatternsBounds().Size(), Vector3(0, 0, 0));
}

TEST_F(PatternTracks, TheEditorsCommandsClearAndLayAsPlayDoes) {
    MakeTemplate("A");
    PatternTrack& track = MakeTrack();
    Step(2);
    // No Step follows, so the copies must be gone from the hierarchy as soon as the call returns.
    track.EditorClear();
    EXPECT_TRUE(track.generatedPatterns.empty());
    EXPECT_EQ(track.GetTransform().ChildCount(), 0);
    track.EditorUpdate();
    EXPECT_EQ(track.generatedPatterns.size(), 7u) << "seven blocks an update";
    track.EditorUpdate();
    EXPECT_EQ(track.generatedPatterns.size(), 10u);
    EXPECT_TRUE(IsJoined(track));
}

TEST_F(PatternTracks, HidingTheTemplatesGivesTheFirstThatWasShown) {
    PatternTrackBlock& hidden = MakeTemplate("Hidden");
    hidden.Object().SetActive(false);
    PatternTrackBlock& shown = MakeTemplate("Shown");
    PatternTrackBlock& alsoShown = MakeTemplate("Also shown");
    // With the option off, the templates' own active states decide the result and no warning is
    // logged.
    provider->disableAllChildsAtStart = false;
    // The first in list order that was active is returned, so the hidden one is passed over, and
    // the rest are hidden all the same.
    EXPECT_EQ(provider->InactiveAllAndReturnFirstActive(), &shown);
    EXPECT_FALSE(shown.Object().ActiveSelf());
    EXPECT_FALSE(alsoShown.Object().ActiveSelf());
    EXPECT_EQ(provider->InactiveAllAndReturnFirstActive(), nullptr) << "none is left shown";
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 0u);
    // With the option on, the provider hides its children itself, and the call warns that it may
    // find nothing active.
    provider->disableAllChildsAtStart = true;
    provider->InactiveAllAndReturnFirstActive();
    EXPECT_TRUE(log.Contains("Disable All Child At Start option is set, calling InactiveAllAndReturnFirstActive could "
                             "have no effect if blocks are children"));
}

// The direction sets the sign whatever the axis is, so Right on X gives -1. VectorFromAxis is
// static and needs no scene, hence no fixture.
TEST(PatternTrackAxes, OnlyForwardKeepsTheAxisPositive) {
    EXPECT_EQ(PatternTrack::VectorFromAxis(Axis::Z, AxisDirection::Forward), Vector3(0, 0, 1));
    EXPECT_EQ(PatternTrack::VectorFromAxis(Axis::X, AxisDirection::Right), Vector3(-1, 0, 0));
    EXPECT_EQ(PatternTrack::VectorFromAxis(Axis::Y, AxisDirection::Back), Vector3(0, -1, 0));
}

TEST_F(PatternTracks, ATemplateWithoutConnectorsIsLaidOnTheGenerationPoint) {
    PatternTrack& track = MakeTrack();
    // Stepping while the provider is empty lays nothing but sets the generation point to the
    // window's start at x -10.
    Step();
    MakeTemplate("Bare", false);
    track.GeneratePattern();
    // Without an out connector the generation point does not move on, so the second copy lands on
    // the first.
    track.GeneratePattern();
    EXPECT_TRUE(log.Contains("No IN connector on pattern Bare"));
    EXPECT_TRUE(log.Contains("No OUT connector on pattern Bare"));
    EXPECT_EQ(track.generatedPatterns[0].gameObject->GetTransform().Position(), Vector3(-10, 0, 0));
    EXPECT_EQ(track.generatedPatterns[1].gameObject->GetTransform().Position(), Vector3(-10, 0, 0));
}

TEST_F(PatternTracks, AHeadThatBacksUpAndComesBackFindsTheRoadWhole) {
    MakeTemplate("A");
    PatternTrack& track = MakeTrack();
    Step(2);
    // The window moves back to -16 to 4, which leaves the blocks near x 9 outside it. After the
    // return the road must be joined and reach the window's far edge at 10 again.
    head->SetPosition({-6, 0, 0});
    Step(3);
    head->SetPosition({0, 0, 0});
    Step(3);
    EXPECT_TRUE(IsJoined(track));
    EXPECT_EQ(track.generatedPatterns.back().gameObject->GetTransform().Position(), Vector3(9, 0, 0));
}

TEST_F(PatternTracks, AligningPutsTheInConnectorOnTheOtherBlocksOut) {
    PatternTrackBlock& a = MakeTemplate("A");
    PatternTrackBlock& b = MakeTemplate("B");
    // The out connector of A is then at x 6. B's in connector lies 1 unit before its centre, so
    // B's centre goes to x 7.
    a.GetTransform().SetPosition({5, 1, 0});
    b.AlignOn(a);
    EXPECT_EQ(b.GetTransform().Position(), Vector3(7, 1, 0));
    // Without an out connector there is nothing to align on: an error is logged and B keeps its
    // position.
    a.outConnector = nullptr;
    ExpectError("No OUT connector defined on A");
    b.AlignOn(a);
    EXPECT_EQ(b.GetTransform().Position(), Vector3(7, 1, 0));
}

} // namespace
} // namespace octolane
