/*
 * Checks how a trail of points recorded behind a moving leader is stored, sampled and followed.
 * Positions flow from the leader through the recorder into its record, and followers read them
 * back as a share of the trail, 0 at the oldest point and 1 at the newest. The small cases move
 * the leader by hand and either call ApplyUpdate or ask a follower for its target, while the train
 * case lets stepped frames drive recorder and followers together. The fixture keeps the current
 * leader, so a recorder must be made before a test moves it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene_object.h"
#include "open_debug_console.h"
#include "support/engine_test.h"
#include "tracks/ghosts/follow_ghost_record.h"

namespace octolane {
namespace {

using engine::SceneObject;
using engine::Vector3;

/// Counts the updates of the producer it follows.
class UpdateTally : public UpdateableBehaviour {
public:
    int updates = 0;

protected:
    void OnUpdate() override { ++updates; }
};
REFLECT(UpdateTally, UpdateableBehaviour) {}

class GhostRecords : public engine::testing::EngineTest {
protected:
    /// A leader at the origin with a recorder of the given trail, started.
    GhostRecorderBasedOnDistance& MakeRecorder(float length, float sampling) {
        leader = &SceneObject::Create("leader").GetTransform();
        SceneObject& object = SceneObject::Create("recorder");
        // The object stays inactive while the record, the leader and the sizes are set, so the
        // recorder starts with all of them in place. The Step after activation lets it start.
        object.SetActive(false);
        auto& recorder = object.AddComponent<GhostRecorderBasedOnDistance>();
        recorder.ghostRecord = &object.AddComponent<GhostRecord>();
        recorder.ghostedTransform = leader;
        // Manual mode leaves it to the test to call ApplyUpdate, which keeps the number of updates
        // exact.
        recorder.SetUpdateMode(UpdateMode::Manual);
        recorder.SetSamplingDistance(sampling);
        recorder.SetRecordedLength(length);
        object.SetActive(true);
        Step();
        return recorder;
    }
    static FollowGhostRecord& MakeFollower(GhostRecorderBasedOnDistance& recorder, float share) {
        auto& follower = SceneObject::Create("follower").AddComponent<FollowGhostRecord>();
        follower.ghostRecorder = &recorder;
        follower.normalizedPositionOnRecord = share;
        follower.SetUpdateMode(UpdateMode::UpdateableUpdate);
        // The follower updates along with the recorder rather than on a frame of its own, so it
        // needs the recorder as its producer as well as its source of positions.
        follower.SetUpdateable(&recorder);
        return follower;
    }
    // Reads the points from oldest to newest through GetRecordedPosition. RecordedPositions gives
    // the storage order instead, which differs once the ring has wrapped.
    static std::vector<Vector3> Trail(const GhostRecord& record) {
        std::vector<Vector3> points;
        points.reserve(static_cast<size_t>(record.PositionCount()));
        for (int i = 0; i < record.PositionCount(); ++i)
            points.push_back(const_cast<GhostRecord&>(record).GetRecordedPosition(i));
        return points;
    }

    // Null until MakeRecorder runs; a second call would replace it.
    engine::Transform* leader = nullptr;
};

TEST_F(GhostRecords, AStraightStartLiesBehindTheNewestPointAndRecordingOverwritesTheOldest) {
    auto& record = SceneObject::Create("record").AddComponent<GhostRecord>();
    // The last argument is the step from one point to the next older one, so five points reach
    // back from z 0 to z -4.
    record.InitializePositions(5, {0, 0, 0}, {0, 0, -1});
    EXPECT_EQ(Trail(record), (std::vector<Vector3>{{0, 0, -4}, {0, 0, -3}, {0, 0, -2}, {0, 0, -1}, {0, 0, 0}}));
    record.RecordPosition({0, 0, 1});
    EXPECT_EQ(record.OldestRecordedPosition(), Vector3(0, 0, -3));
    EXPECT_EQ(record.LastRecordedPosition(), Vector3(0, 0, 1));
    // Five points make four segments: 0.875 * 4 = 3.5, halfway between the point at z 0 and the
    // one at z 1.
    EXPECT_EQ(record.GetPosition(0.875f), Vector3(0, 0, 0.5f));
    EXPECT_EQ(record.RecordedPositions(),
              (std::vector<Vector3>{{0, 0, 1}, {0, 0, -3}, {0, 0, -2}, {0, 0, -1}, {0, 0, 0}}))
        << "the stored ring, the newest point in the oldest's place";
}

TEST_F(GhostRecords, AReadHoldsTheEndsOfTheTrail) {
    auto& record = SceneObject::Create("record").AddComponent<GhostRecord>();
    record.InitializePositions(5, {0, 0, 0}, {0, 0, -1});
    // Shares outside 0 to 1 are clamped to the newest or the oldest point, not extrapolated.
    EXPECT_EQ(record.GetPosition(1.2f), Vector3(0, 0, 0));
    EXPECT_EQ(record.GetPosition(-0.3f), Vector3(0, 0, -4));
    // A single point has no segment to interpolate along, so each share must give that point.
    record.InitializePositions(1, {2, 0, 0});
    for (float r : {0.0f, 0.5f, 1.0f})
        EXPECT_EQ(record.GetPosition(r), Vector3(2, 0, 0));
}

TEST_F(GhostRecords, TheDefaultsKeepOnePointAtTheLeader) {
    auto& recorder = MakeRecorder(1, 1);
    EXPECT_EQ(recorder.PositionCount(), 1);
    EXPECT_EQ(recorder.GetPosition(0.3f), Vector3(0, 0, 0));
    FollowGhostRecord& follower = MakeFollower(recorder, 0.5f);
    // The lead is normally divided by the length of the trail, which is zero for one point. The
    // target must stay on that point instead of becoming infinite or NaN.
    leader->SetPosition({0, 0, 0.5f});
    EXPECT_EQ(follower.TargetPositionOnGhostPathWithoutOffset(), Vector3(0, 0, 0)) << "no trail to divide the lead by";
}

TEST_F(GhostRecords, ALeaderRecordsAPointForEachWholeStepItWent) {
    auto& recorder = MakeRecorder(10, 1);
    UpdateTally& tally = SceneObject::Create("tally").AddComponent<UpdateTally>();
    tally.SetUpdateMode(UpdateMode::UpdateableUpdate);
    tally.SetUpdateable(&recorder);
    // Just short of one sampling step, so nothing is recorded yet.
    leader->SetPosition({0.99f, 0, 0});
    recorder.ApplyUpdate();
    EXPECT_EQ(recorder.LastRecordedPosition(), Vector3(0, 0, 0));
    // 3.5 units from the last recorded point hold three whole steps. Points are set at 1, 2 and 3
    // on the way, not at the leader, and the remaining half unit waits for a later update.
    leader->SetPosition({3.5f, 0, 0});
    // Taken after the first ApplyUpdate, so that only the second one is counted.
    const int before = tally.updates;
    recorder.ApplyUpdate();
    const std::vector<Vector3> trail = Trail(*recorder.ghostRecord);
    EXPECT_EQ(std::vector<Vector3>(trail.end() - 3, trail.end()),
              (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    EXPECT_EQ(tally.updates - before, 4) << "one for each point, and one after the update";
}

TEST_F(GhostRecords, TheLeadersLeadKeepsTheFollowerAtAConstantDistance) {
    auto& recorder = MakeRecorder(11, 1);
    FollowGhostRecord& follower = MakeFollower(recorder, 0.5f);
    // Eleven points span 10 units, so a lead of 0.4 adds 0.04 to the share of 0.5. 0.54 * 10 = 5.4
    // units from the oldest point at z -10 gives z -4.6, which is 5 units behind the leader.
    leader->SetPosition({0, 0, 0.4f});
    EXPECT_EQ(follower.TargetPositionOnGhostPathWithoutOffset(), recorder.GetPosition(0.54f));
    EXPECT_EQ(follower.TargetPositionOnGhostPathWithoutOffset(), Vector3(0, 0, -4.6f));
}

TEST_F(GhostRecords, AFollowerCloserThanTheLeadGoesOnTowardTheLeader) {
    auto& recorder = MakeRecorder(11, 1);
    FollowGhostRecord& follower = MakeFollower(recorder, 0.95f); // half a unit behind
    // The lead raises the share to 0.95 + 0.09 = 1.04. The 0.04 past the newest point is 0.4
    // units, walked from that point toward the leader.
    leader->SetPosition({0.9f, 0, 0});
    EXPECT_EQ(follower.TargetPositionOnGhostPathWithoutOffset(), Vector3(0.4f, 0, 0));
}

TEST_F(GhostRecords, ChangingTheTrailCollapsesItAtTheRecorderUnlessTheValueIsTheSame) {
    auto& recorder = MakeRecorder(4, 1);
    // Moving the recorder shows whether the trail was reset: setting the values it already has
    // must leave the oldest point at z -3.
    recorder.GetTransform().SetPosition({7, 0, 0});
    recorder.SetRecordedLength(4);
    recorder.SetSamplingDistance(1);
    EXPECT_EQ(recorder.GetPosition(0), Vector3(0, 0, -3));
    // The distance is held at a minimum of 0.01, so a length of 4 needs 400 points, and the
    // changed size restarts the trail at the recorder's new position.
    recorder.SetSamplingDistance(0.001f);
    EXPECT_FLOAT_EQ(recorder.SamplingDistance(), 0.01f);
    EXPECT_EQ(recorder.PositionCount(), 400);
    EXPECT_EQ(recorder.GetPosition(0), Vector3(7, 0, 0));
    recorder.SetRecordedLength(50);
    EXPECT_TRUE(log.Contains("Ghost Record buffer is unusually long (5000), limiting to 4096 points"));
    EXPECT_EQ(recorder.PositionCount(), 4096);
}

TEST_F(GhostRecords, AnEmptyRecordRecordsNothingAndItsFollowersStay) {
    // A length shorter than one sampling step holds no whole step, which gives zero points.
    auto& recorder = MakeRecorder(0.5f, 1);
    EXPECT_EQ(recorder.PositionCount(), 0);
    FollowGhostRecord& follower = MakeFollower(recorder, 0.5f);
    follower.GetTransform().SetPosition({5, 5, 5});
    leader->SetPosition({0, 0, 3});
    recorder.ApplyUpdate();
    EXPECT_EQ(recorder.PositionCount(), 0);
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(5, 5, 5));
}

TEST_F(GhostRecords, AFollowerShowsItsLeaderShareLeadAndGapOnTheDebugConsoleWhenAsked) {
    DebugWindow& window = testing::OpenDebugConsole();
    auto& recorder = MakeRecorder(11, 1);
    FollowGhostRecord& follower = MakeFollower(recorder, 0.5f);
    leader->SetPosition({0, 0, 0.4f});
    // The target is computed once with the display off, to show that it writes no group for the
    // follower.
    follower.TargetPositionOnGhostPathWithoutOffset();
    EXPECT_FALSE(window.values.Contains("follower"));

    follower.isDisplayingDebug = true;
    const Vector3 target = follower.TargetPositionOnGhostPathWithoutOffset();
    const DebugWindow::Group& group = window.values.At("follower");
    EXPECT_EQ(group.At("f.p").text, DebugText::Of(Vector3(0, 0, 0.4f)));
    EXPECT_EQ(group.At("r").text, DebugText::Of(0.5f));
    // The lead as a share of the trail: 0.4 / 10.
    EXPECT_EQ(group.At("a").text, DebugText::Of(0.04f));
    EXPECT_EQ(group.At("dst to target").text, DebugText::Of(Vector3(0, 0, 0.4f) - target));
}

class GhostTrain : public GhostRecords, public ::testing::WithParamInterface<double> {};

TEST_P(GhostTrain, TenFollowersKeepTheirSpacingThroughABend) {
    constexpr float Spacing = 1.5f;
    constexpr int Followers = 10;
    constexpr float Sampling = 0.25f;
    // The extra unit keeps the last wagon on the trail. 16 / 0.25 gives 64 points spanning 15.75
    // units, enough for the 15 units of ten gaps, while 60 points would span only 14.75.
    auto& recorder = MakeRecorder(Spacing * Followers + 1, Sampling);
    recorder.SetUpdateMode(UpdateMode::Update);
    const float steps = float(recorder.PositionCount() - 1) * Sampling;
    std::vector<FollowGhostRecord*> train;
    for (int i = 1; i <= Followers; ++i)
        train.push_back(&MakeFollower(recorder, 1 - Spacing * float(i) / steps));

    // Straight along +z for 20 units, then a half turn of radius 5, at 6 units a second.
    constexpr float Speed = 6, Straight = 20, Radius = 5;
    const double framesPerSecond = GetParam();
    float travelled = 0, worst = 0;
    while (travelled < Straight + 3.14159f * Radius) {
        // 0.2 units a frame at 30 frames a second and 0.05 at 120. Both are below the sampling
        // distance of 0.25, so some frames record no point and the spacing then rests on the lead
        // alone.
        travelled += Speed / float(framesPerSecond);
        Vector3 position{0, 0, travelled};
        if (travelled > Straight) {
            // Arc length over radius gives the angle. The bend turns about (5, 0, 20), leaving the
            // straight at (0, 0, 20) and ending at (10, 0, 20).
            const float angle = (travelled - Straight) / Radius;
            position = {Radius - Radius * std::cos(angle), 0, Straight + Radius * std::sin(angle)};
        }
        leader->SetPosition(position);
        Step(1, framesPerSecond);
        if (travelled < Spacing * Followers + Straight * 0.5f) continue; // the train has left its straight start
        // The first gap is measured from the leader itself, each later one from the wagon in
        // front.
        Vector3 ahead = leader->Position();
        for (FollowGhostRecord* follower : train) {
            const Vector3 here = follower->GetTransform().Position();
            // An arc of 1.5 has a chord of 10 * sin(0.15), about 1.494, so the bend alone costs
            // about 0.006 of the 0.02 allowed.
            worst = std::max(worst, std::abs(Vector3::Distance(ahead, here) - Spacing));
            ahead = here;
        }
    }
    // Chords of a radius-5 bend are a little shorter than the arc between wagons.
    EXPECT_LT(worst, 0.02f) << framesPerSecond << " frames a second";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, GhostTrain, ::testing::Values(30.0, 120.0));

} // namespace
} // namespace octolane
