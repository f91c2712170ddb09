/*
 * Writes a small game as YAML content, loads its scene and checks that raising the Building state
 * makes the track join its blocks end to start. The blocks are authored at scattered places, so
 * the expected positions have to come from the build. One of them is drawn from a list with a
 * single prefab, which keeps the result fixed.
 */
#include <gtest/gtest.h>

#include "engine/content/content_fixture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "flow/state/level_state_machine.h"
#include "tracks/building/track.h"
#include "tracks/building/track_block_holders.h"

namespace octolane {
namespace {

using engine::Vector3;

class TrackContent : public engine::testing::ContentTest {};

TEST_F(TrackContent, ALevelsScatteredAndDrawnBlocksLineUpWhenItBuilds) {
    Write("games/test/blocks/straight.yaml", R"(name: Straight
components:
  - TrackBlock: {start: Start, end: End}
children:
  - {name: Start}
  - {name: End, at: [0, 0, 4]}
)");
    Write("games/test/lists/road.yaml", "class: TrackBlockList\nprefabResourcePathnames: [blocks/straight]\n");
    Write("games/test/scenes/Level.yaml", R"(name: Level
children:
  - name: Level Base
    components:
      - TrackBuildingStateMachine: {}
  - name: Track
    at: [0, 0, 10]
    components:
      - Track: {}
    children:
      - {name: First, use: blocks/straight, at: [30, 0, -3]}
      - name: Drawn
        at: [-8, 2, 0]
        components:
          - RandomTrackBlock: {prefabList: lists/road}
      - {name: Last, use: blocks/straight, at: [0, 5, 50]}
)");
    LoadScene("Level");
    LevelStateMachine::OnStateChanged().Raise(LevelState::Building);
    Step();
    auto* track = engine::World::FindObjectOfType<Track>();
    ASSERT_TRUE(track);
    const engine::Transform& road = track->GetTransform();
    auto startOf = [&](int i) { return road.GetChild(i).Object().GetComponent<ITrackBlock>()->Start()->Position(); };
    auto endOf = [&](int i) { return road.GetChild(i).Object().GetComponent<ITrackBlock>()->End()->Position(); };
    // The first block gives up its authored place and starts at the track's own position.
    EXPECT_EQ(startOf(0), Vector3(0, 0, 10));
    EXPECT_EQ(startOf(1), endOf(0));
    EXPECT_EQ(startOf(2), endOf(1));
    // Three blocks of length 4 laid from z 10 end at 10 + 3 * 4 = 22, with the authored x and y
    // offsets gone.
    EXPECT_EQ(endOf(2), Vector3(0, 0, 22));
}

} // namespace
} // namespace octolane
