/*
 * Plays clips of one constant level through audio sources and checks the clock, the playing state
 * and the mixed samples; the last two tests write small WAV files and load them back. The fixture
 * builds clip and source, and the tests move time on with Step, where 60 frames make one second.
 * Because the level is known, an expected mix is plain arithmetic on the volumes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/content/assets.h"
#include "engine/content/content.h"
#include "engine/core/time.h"
#include "engine/render/resources/asset_pool.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

// The mix is asked for at this same rate, so no change of rate enters the expected samples.
constexpr int Frequency = 8000;

class AudioSources : public testing::EngineTest {
protected:
    void TearDown() override {
        // The pool frees its assets at teardown only once something has been drawn; these tests draw nothing.
        AssetPool::ReleaseAll();
        EngineTest::TearDown();
    }

    /// A mono clip that holds one level for the seconds.
    AudioClip& MakeClip(float seconds, float level = 0.5f) {
        // The cast drops a fraction of a sample: 0.25 seconds give 2000 values, one per frame as
        // the clip is mono.
        std::vector<float> samples(static_cast<size_t>(seconds * Frequency), level);
        return AudioClip::Create("tone", std::move(samples), 1, Frequency);
    }

    AudioSource& MakeSource(AudioClip& clip) {
        AudioSource& source = SceneObject::Create("Speaker").AddComponent<AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetClip(clip);
        return source;
    }
};

TEST_F(AudioSources, KeepTimeWithOrWithoutADeviceAndEndUnlessLooping) {
    AudioSource& source = MakeSource(MakeClip(1.0f));
    source.Play();
    Step(30);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
    // 61 frames come to about 1.017 seconds, one frame past the end, so rounding in the summed
    // time does not matter.
    Step(31);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);

    source.SetLoop(true);
    source.Play();
    // 90 frames are 1.5 seconds, which a loop of one second wraps to 0.5.
    Step(90);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
}

TEST_F(AudioSources, PitchPauseAndTheTimeScale) {
    AudioSource& source = MakeSource(MakeClip(10.0f));
    source.SetPitch(2.0f);
    source.Play();
    Time::SetScale(0); // sound goes on when the game is paused
    // Half a second at pitch 2 covers one second of the clip.
    Step(30);
    EXPECT_NEAR(source.Time(), 1.0f, 1e-4f);
    Time::SetScale(1);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Step(30);
    EXPECT_NEAR(source.Time(), 1.0f, 1e-4f);
    source.UnPause();
    source.SetPitch(0.0f);
    // Ten seconds at pitch 0 hold the position, yet the source still counts as playing.
    Step(600);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 1.0f, 1e-4f);
}

TEST_F(AudioSources, ADelayedPlayCountsAsPlayingAndOneShotsKeepASourceBusy) {
    AudioClip& clip = MakeClip(1.0f);
    AudioSource& source = MakeSource(clip);
    source.PlayDelayed(0.5f);
    Step(15);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
    // 45 frames are 0.75 seconds, of which the delay took the first 0.5.
    Step(30);
    EXPECT_NEAR(source.Time(), 0.25f, 1e-4f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(MakeClip(0.25f));
    EXPECT_TRUE(source.IsPlaying());
    // The one-shot lasts 15 frames; the 16th carries it past its end.
    Step(16);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSources, MixTheirSamplesAtTheirVolume) {
    AudioSource& source = MakeSource(MakeClip(1.0f, 0.5f));
    source.SetVolume(0.5f);
    source.Play();
    // The source's volume applies to both sounds: 0.5 * 0.5 for the clip and 0.25 * 2 * 0.5 for
    // the one-shot.
    source.PlayOneShot(MakeClip(1.0f, 0.25f), 2.0f);
    std::vector<float> stereo(16, 0.0f);
    source.MixInto(stereo, Frequency);
    EXPECT_FLOAT_EQ(stereo[0], 0.25f + 0.25f);
    EXPECT_FLOAT_EQ(stereo[1], stereo[0]); // a mono clip plays on both sides
    source.SetMute(true);
    std::vector<float> silent(16, 0.0f);
    source.MixInto(silent, Frequency);
    EXPECT_EQ(silent, std::vector<float>(16, 0.0f));
}

// Writes 16-bit PCM with the channels interleaved. Integers go out in the machine's byte order,
// which is the format's own on a little-endian one.
void WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples, int channels, int frequency) {
    auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(file, std::ios::binary);
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 more of header, then the samples.
    u32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(out, 16);
    u16(out, 1);
    u16(out, static_cast<uint16_t>(channels));
    u32(out, static_cast<uint32_t>(frequency));
    u32(out, static_cast<uint32_t>(frequency * channels * 2));
    u16(out, static_cast<uint16_t>(channels * 2));
    u16(out, 16);
    out.write("data", 4);
    u32(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

TEST_F(AudioSources, WavFilesLoadAsFloatClipsAndABadFileIsAnError) {
    std::filesystem::path file = dataFolder / "blip.wav";
    // 4000 stereo frames at 8000 a second last 0.5 seconds, and 16384 is half of the 16-bit full
    // scale, 32768.
    WriteWav(file, std::vector<int16_t>(2 * 4000, 16384), 2, 8000);
    AudioClip* clip = AudioClip::LoadWav(file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "blip");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    EXPECT_NEAR(clip->SampleAt(0.1, 1), 0.5f, 1e-3f);

    ExpectError("could not be read");
    EXPECT_EQ(AudioClip::LoadWav(dataFolder / "missing.wav"), nullptr);
}

TEST_F(AudioSources, TheAssetStoreLoadsWavFilesByPath) {
    std::filesystem::create_directories(dataFolder / "common" / "sounds");
    WriteWav(dataFolder / "common" / "sounds" / "pop.wav", std::vector<int16_t>(800, -16384), 1, 8000);
    Content::SetRoot(dataFolder);
    // The path names neither the common folder nor the extension.
    Ref<AudioClip> clip = Assets::Load<AudioClip>("sounds/pop");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "pop");
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
    EXPECT_NEAR(clip->SampleAt(0.05, 0), -0.5f, 1e-3f);
}

} // namespace
} // namespace engine
