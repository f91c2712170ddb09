/*
 * Checks how sounds are shared out over the fixed set of audio sources on the manager's object.
 * The first source that is not playing takes the sound; when none is free the sound is dropped and
 * the caller gets null. A caller may also hand in a slot, which remembers the source it was given
 * so that the next sound can stop it. Each test builds its manager through MakeManager and feeds
 * it generated clips.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/services/audio_manager.h"
#include "engine/render/resources/asset_pool.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace octolane {
namespace {

using engine::AudioClip;
using engine::AudioSource;

constexpr int Frequency = 8000;

class AudioManagers : public engine::testing::EngineTest {
protected:
    // The asset pool is emptied before the base fixture takes down the rest, so no test inherits
    // the clips of another.
    void TearDown() override {
        engine::AssetPool::ReleaseAll();
        EngineTest::TearDown();
    }

    static AudioClip& Tone(float seconds = 1.0f) {
        // The sample count is the length times the rate: 1 s gives 8000 samples, 0.5 s gives 4000.
        // The cast drops a fraction of a sample.
        return AudioClip::Create("tone", std::vector<float>(static_cast<size_t>(seconds * Frequency), 0.5f), 1,
                                 Frequency);
    }

    /// A manager on an object with that many sources, none of which plays by itself.
    AudioManager& MakeManager(int sourceCount) {
        engine::SceneObject& object = engine::SceneObject::Create("Audio");
        // Nothing on the object wakes until the last line activates it, so the manager finds all
        // its sources in place and no source starts by itself.
        object.SetActive(false);
        for (int i = 0; i < sourceCount; ++i)
            object.AddComponent<AudioSource>().SetPlayOnAwake(false);
        AudioManager& manager = object.AddComponent<AudioManager>();
        object.SetActive(true);
        return manager;
    }
};

TEST_F(AudioManagers, PlayOnTheFirstFreeSourceAndDropASoundWhenAllAreBusy) {
    AudioManager& manager = MakeManager(3);
    const auto& sources = manager.Sources();
    ASSERT_EQ(sources.size(), 3u);
    // Sources 0 and 1 are made busy by hand, which leaves source 2 as the only one to choose.
    sources[0]->SetClip(Tone());
    sources[0]->Play();
    sources[1]->SetClip(Tone());
    sources[1]->Play();

    AudioSource* used = AudioManager::Play(Tone(), 0.5f, 0.0f, 1.5f);
    ASSERT_EQ(used, sources[2].Get());
    EXPECT_TRUE(used->IsPlaying());
    EXPECT_FLOAT_EQ(used->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(used->Pitch(), 1.5f);
    EXPECT_FALSE(used->Loop());

    // All three sources play now, so there is nowhere to put this one.
    EXPECT_EQ(AudioManager::Play(Tone()), nullptr);
    EXPECT_EQ(AudioManager::Play(engine::Ref<AudioClip>()), nullptr);
}

TEST_F(AudioManagers, ARecordLoopsAsItSaysAndASlotStopsWhatItHeldFirst) {
    AudioManager& manager = MakeManager(1);
    AudioClipEx loop{.Sound = Tone(), .Volume = 0.25f, .IsLooping = true};
    AudioSource* used = AudioManager::Play(loop);
    ASSERT_NE(used, nullptr);
    EXPECT_TRUE(used->Loop());

    // The one source is busy with the loop; the slot stops it and takes the same source again.
    engine::Ref<AudioSource> slot = *used;
    AudioClipEx once{.Sound = Tone(), .Delay = 0.5f};
    AudioManager::Play(once, slot);
    EXPECT_EQ(slot.Get(), manager.Sources()[0].Get());
    // The loop flag is written anew for each sound; otherwise this one would inherit it from the
    // record that held the source before.
    EXPECT_FALSE(slot->Loop());
    EXPECT_TRUE(slot->IsPlaying()) << "waiting out its delay counts as playing";

    AudioManager::Play(AudioClipEx{}, slot);
    EXPECT_FALSE(slot) << "an empty record plays nothing and leaves the slot empty";
}

TEST_F(AudioManagers, PauseAndResumeEverySource) {
    AudioManager& manager = MakeManager(2);
    AudioSource* playing = manager.PlaySound(Tone());
    manager.PauseAllSounds();
    EXPECT_FALSE(playing->IsPlaying());
    // The search asks only whether a source is playing, so the new sound takes over source 0
    // although a paused sound was waiting there.
    EXPECT_EQ(manager.PlaySound(Tone()), manager.Sources()[0].Get()) << "a paused source counts as free";
    manager.UnpauseSounds();
    EXPECT_TRUE(manager.Sources()[0]->IsPlaying());
}

TEST_F(AudioManagers, WarnOfAPitchOfZeroAndOfAnObjectWithoutSources) {
    AudioManager& manager = MakeManager(1);
    // A pitch of zero earns a warning but is not refused: a source still comes back.
    EXPECT_NE(manager.PlaySound(Tone(), 1.0f, 0.0f, 0.0f), nullptr);
    EXPECT_TRUE(log.Contains("Playing a sound with a pitch at zero will make it play for ever !"));

    AudioManager& silent = MakeManager(0);
    // The warning comes as the manager wakes, before any sound is asked for.
    EXPECT_TRUE(log.Contains("There is no audio source on Audio. No sound will be played"));
    EXPECT_EQ(silent.PlaySound(Tone()), nullptr);
}

} // namespace
} // namespace octolane
