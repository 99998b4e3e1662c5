/*
 * Checks how an audio source starts, layers, mutes and stops sounds, using the silent device of a
 * default Engine instead of real output. The fixture builds an engine and two half-second clips
 * for each test. Tests start sounds through a source, advance the fixed clock with RunFrames, then
 * look at two things: the device's voice count, which tells what is sounding now, and its list of
 * recorded plays, which keeps what was started until it is cleared. Because a clip lasts exactly
 * 30 frames, the end of a sound can be pinned to a single frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

using namespace engine;

// Half a second of silence: 30 frames of the fixed 1/60 s clock.
std::shared_ptr<const AudioClip> HalfSecond(const char* name) {
    // The vector's samples are zero-initialised. At 44100 samples a second, 22050 mono samples
    // last 0.5 s, and each frame covers 735 of them.
    return std::make_shared<const AudioClip>(name, 1, std::vector<std::int16_t>(22050));
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The clip is taken by value, so moving it into the source leaves the fixture's own pointer
    // intact and one clip can serve several sources. Without a clip the source can still play
    // one-shots.
    AudioSource& MakeSource(const char* name, std::shared_ptr<const AudioClip> clip = nullptr) {
        auto& source = GameObject::Create(name).AddComponent<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }
    AudioDevice& Device() { return engine.Service<AudioDevice>(); }

    // Declared ahead of the clips, so it is built before them and destroyed after them.
    Engine engine;
    std::shared_ptr<const AudioClip> music = HalfSecond("music"), hit = HalfSecond("hit");
};

// Six frames of 1/60 s make 0.1 s of real time and, at time scale 0.5, 0.05 s of game time, so the
// two clocks cannot be mistaken for each other. The one-shot is recorded at 0.8 * 0.7 = 0.56 and
// does not inherit the source's loop flag.
TEST_F(AudioSourceTest, PlayIsRecordedWithTimesSourceClipVolumeAndLoop) {
    Time::SetTimeScale(0.5f);
    engine.RunFrames(6);
    AudioSource& source = MakeSource("Music", music);
    source.volume = 0.8f;
    source.loop = true;
    source.Play();
    source.PlayOneShot(hit, 0.7f);

    ASSERT_TRUE(Device().IsSilent());
    const auto& plays = Device().Recorded();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_NEAR(plays[0].gameTime, 0.05, 1e-9);
    EXPECT_NEAR(plays[0].realTime, 0.1, 1e-9);
    EXPECT_EQ(plays[0].source, "Music");
    EXPECT_EQ(plays[0].clip, "music");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
    EXPECT_FALSE(plays[0].oneShot);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[1].clip, "hit");
    EXPECT_FLOAT_EQ(plays[1].volume, 0.8f * 0.7f);
    EXPECT_TRUE(plays[1].oneShot);
    EXPECT_FALSE(plays[1].loop);
    ASSERT_EQ(Device().Recorded("hit").size(), 1u);
    Device().ClearRecorded();
    EXPECT_TRUE(Device().Recorded().empty());
}

// Sounds run on real time: a paused game (time scale 0) does not hold them.
class AudioSourceLength : public AudioSourceTest, public ::testing::WithParamInterface<float> {};

// After 29 frames 29/60 s have passed, just short of the clip's 0.5 s, and the 30th frame reaches
// it. The same count must hold at time scales 1 and 0. A voice that has run out also leaves the
// device's count.
TEST_P(AudioSourceLength, IsPlayingEndsAfterTheClipLength) {
    Time::SetTimeScale(GetParam());
    AudioSource& source = MakeSource("S", music);
    source.Play();
    engine.RunFrames(29);
    EXPECT_TRUE(source.IsPlaying());
    engine.RunFrame();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Device().VoiceCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(AudioTimeScales, AudioSourceLength, ::testing::Values(1.0f, 0.0f));

// The second play starts at frame 20 and so ends at frame 50. The check at frame 49 would fail if
// the end of the first play, due at frame 30, still counted.
TEST_F(AudioSourceTest, PlayRestartsTheClipFromTheStart) {
    AudioSource& source = MakeSource("S", music);
    source.Play();
    engine.RunFrames(20);
    source.Play();
    EXPECT_EQ(Device().VoiceCount(), 1u);  // the first play is cut off, not layered under the second
    engine.RunFrames(29);                  // well past the first play's end
    EXPECT_TRUE(source.IsPlaying());
    engine.RunFrame();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Device().Recorded().size(), 2u);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilStop) {
    AudioSource& source = MakeSource("S", music);
    source.loop = true;
    source.Play();
    // Seven full rounds and 13 frames of the eighth, so the check does not fall on the seam
    // between two rounds.
    engine.RunFrames(30 * 7 + 13);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Device().VoiceCount(), 0u);
}

// The first one-shot spans frames 0 to 30 and the second 10 to 40. At frame 10 three voices sound:
// the looping clip and both one-shots. At frame 30 the first one-shot is gone and two remain.
TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClip) {
    AudioSource& source = MakeSource("S", music);
    source.loop = true;
    source.Play();
    source.PlayOneShot(hit);
    engine.RunFrames(10);
    source.PlayOneShot(hit, 0.7f);
    EXPECT_EQ(Device().VoiceCount(), 3u);
    engine.RunFrames(20);  // the first one-shot has run out; the second and the clip go on
    EXPECT_EQ(Device().VoiceCount(), 2u);
    source.Play();  // restarting the clip leaves the one-shot alone
    EXPECT_EQ(Device().VoiceCount(), 2u);
    source.Stop();  // stop silences everything the source plays
    EXPECT_EQ(Device().VoiceCount(), 0u);
    EXPECT_FALSE(source.IsPlaying());
}

// The source has no clip of its own, so IsPlaying can be true here only because it takes one-shots
// into account.
TEST_F(AudioSourceTest, OneShotAloneCountsAsPlaying) {
    AudioSource& source = MakeSource("S");
    source.PlayOneShot(hit);
    engine.RunFrames(29);
    EXPECT_TRUE(source.IsPlaying());
    engine.RunFrame();
    EXPECT_FALSE(source.IsPlaying());
}

// The scale belongs to the one-shot alone: with volume 0.5 and scale 0.7 it is recorded at 0.35,
// while the Play that follows is recorded at 0.5. Muting gives 0 for both, and the play is still
// recorded.
TEST_F(AudioSourceTest, EffectiveVolumeIsVolumeTimesScaleAndZeroWhenMuted) {
    struct Case {
        float volume, scale;
        bool mute;
        float effective;
    };
    const Case cases[] = {{1, 1, false, 1},    {1, 0.7f, false, 0.7f}, {0.5f, 0.7f, false, 0.35f},
                          {0.8f, 0, false, 0}, {1, 1, true, 0},        {0.5f, 0.7f, true, 0},
                          {1.5f, 1, false, 1}};  // a source's volume stops at 1
    AudioSource& source = MakeSource("S", music);
    for (const Case& c : cases) {
        source.volume = c.volume;
        source.mute = c.mute;
        source.PlayOneShot(hit, c.scale);
        source.Play();
        // The list is not cleared between rounds and grows by two in each, so entries are picked
        // from its end. The order of the two calls above matters: the one-shot is next to last and
        // the clip last.
        const auto& plays = Device().Recorded();
        ASSERT_GE(plays.size(), 2u);
        EXPECT_FLOAT_EQ(plays[plays.size() - 2].volume, c.effective) << c.volume << " x " << c.scale;
        EXPECT_FLOAT_EQ(plays.back().volume, c.mute ? 0.0f : std::min(c.volume, 1.0f)) << c.volume;
    }
}

// 10 muted and 20 unmuted frames add up to the clip's 30, so time must run on while muted. The
// single record shows that unmuting did not start a second play.
TEST_F(AudioSourceTest, MutedClipStillRunsItsCourse) {
    AudioSource& source = MakeSource("S", music);
    source.mute = true;
    source.Play();
    engine.RunFrames(10);
    EXPECT_TRUE(source.IsPlaying());
    source.mute = false;  // unmuting mid-way is heard, it does not restart anything
    engine.RunFrames(20);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Device().Recorded().size(), 1u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceIsEnabled) {
    for (bool playOnAwake : {true, false}) {
        Device().ClearRecorded();
        GameObject& g = GameObject::Create("Intro");
        // The object stays inactive until clip and playOnAwake are set, so that activating it
        // enables a source that already has both.
        g.SetActive(false);
        auto& source = g.AddComponent<AudioSource>();
        source.clip = music;
        source.playOnAwake = playOnAwake;
        g.SetActive(true);
        EXPECT_EQ(source.IsPlaying(), playOnAwake);
        EXPECT_EQ(Device().Recorded().size(), playOnAwake ? 1u : 0u);
    }
}

// A disabled source refuses new sounds with a warning, and the refused ones are not recorded. The
// three records are therefore A's clip, A's one-shot and B's clip, all started while enabled.
TEST_F(AudioSourceTest, DisabledOrDestroyedSourceFallsSilent) {
    AudioSource& a = MakeSource("A", music);
    a.loop = true;
    a.Play();
    a.PlayOneShot(hit);
    AudioSource& b = MakeSource("B", music);
    b.loop = true;
    b.Play();

    a.SetEnabled(false);
    EXPECT_FALSE(a.IsPlaying());
    LogCapture log;
    a.Play();
    a.PlayOneShot(hit);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_EQ(log.Count("on a disabled audio source: A"), 2);

    Object::Destroy(b.GetGameObject());
    // B's clip loops and A's one-shot would need 30 frames to run out, so after two frames a count
    // of 0 means the voices were stopped, not that they ended by themselves.
    engine.RunFrames(2);
    EXPECT_EQ(Device().VoiceCount(), 0u);
    EXPECT_EQ(Device().Recorded().size(), 3u);
}

TEST_F(AudioSourceTest, OneShotWithoutAClipWarnsAndPlaysNothing) {
    AudioSource& source = MakeSource("S");
    LogCapture log;
    source.PlayOneShot(nullptr);
    source.Play();  // no clip: nothing to play, quietly
    EXPECT_TRUE(log.Contains("PlayOneShot without a clip on S", LogLevel::Warning));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Device().Recorded().empty());
}

}  // namespace
