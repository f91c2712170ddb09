/*
 * Takes InputRecord through the content system: YAML text is loaded as an asset, its stored
 * entries are decoded into states and custom events, and they are encoded back to the same text.
 * The second test lets a scene file hand a record to an InputPlayer and reads the outcome through
 * InputSync. Each test writes its content before it loads it.
 */
#include <gtest/gtest.h>

#include "engine/content/assets.h"
#include "engine/content/content_fixture.h"
#include "engine/render/window/window.h"
#include "input/records/input_record.h"
#include "input/replay/input_player.h"
#include "input/source/input_sync.h"

namespace octolane {
namespace {

class RecordedInputAssets : public engine::testing::ContentTest {};

TEST_F(RecordedInputAssets, LoadFramesAndSyncPointsFromContent) {
    Write("common/recordings/tap.yaml", R"yaml(class: InputRecord
screenWidth: 1080
screenHeight: 1920
frames:
  - {time: 0.5, statesData: ["ps (540 960)", "mbs 0 d", "level started"]}
  - {time: 0.6, statesData: ["mbs 0 u"]}
syncPoints:
  - {time: 0.25, name: Loaded, userData: '{"level": 3}'}
)yaml");
    engine::Ref<InputRecord> record = engine::Assets::Load<InputRecord>("recordings/tap");
    ASSERT_TRUE(record);
    record->ReadStoredFrames();
    // Reading twice must give the same result as reading once; if decoded entries were appended,
    // the counts below would double.
    record->ReadStoredFrames();
    EXPECT_EQ(record->screenWidth, 1080);
    ASSERT_EQ(record->frames.size(), 2u);
    EXPECT_EQ(record->frames[0].states.size(), 2u);
    // An entry that is no position or button change is kept as a custom event, so three statesData
    // entries give two states and one event.
    EXPECT_EQ(record->frames[0].customEvents, std::vector<std::string>{"level started"});
    EXPECT_EQ(record->frames[1].time, 0.6f);
    ASSERT_EQ(record->syncPoints.size(), 1u);
    EXPECT_EQ(record->syncPoints[0].userData, R"({"level": 3})");

    record->OnBeforeStore();
    EXPECT_EQ(record->frames[0].statesData, (std::vector<std::string>{"ps (540 960)", "mbs 0 d", "level started"}));
}

TEST_F(RecordedInputAssets, APlayerInAScenePlaysARecordFromContent) {
    Write("common/recordings/press.yaml", R"yaml(class: InputRecord
screenWidth: 540
screenHeight: 960
frames:
  - {time: 0, statesData: ["ps (10 20)", "mbs 0 d"]}
)yaml");
    Write("games/test/scenes/Replay.yaml", R"yaml(
- name: EventSystem
  components: [EventSystem]
- name: Player
  components:
    - InputPlayer: {record: recordings/press, preferWidthOverHeight: true}
)yaml");
    // The window has the record's size, so the position (10 20) arrives unscaled.
    engine::Window::SetSize(540, 960);
    LoadScene("Replay");
    ASSERT_TRUE(InputPlayer::Instance->Get());
    InputPlayer& player = *InputPlayer::Instance->Get();
    EXPECT_TRUE(player.preferWidthOverHeight);
    // Without an argument the player takes the record that the scene gave it.
    player.StartPlaying();
    Step();
    EXPECT_TRUE(InputSync::Input().GetMouseButtonDown(0));
    EXPECT_EQ(InputSync::Input().mousePosition(), engine::Vector2(10, 20));
}

} // namespace
} // namespace octolane
