/*
 * Drives SoundManager and the volume slider's controller through a real engine stepped frame by
 * frame, and reads the outcome from the audio device's list of recorded plays. The fixture makes
 * the game manager that holds the saved settings, then builds a sound manager with one source for
 * effects and one for music. Values placed in the record before the build take effect in the first
 * frame after it, and until then no sound is let through. After that the setters are checked on
 * both ends: what reaches the record, and what reaches the two sources.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "game/flow/GameManager.h"
#include "game/foundation/SoundManager.h"
#include "game/foundation/SoundVolumeController.h"
#include "tests/game/support/GameHarness.h"

using engine::AudioClip;
using engine::AudioPlay;
using engine::GameObject;

namespace {

// The samples are all zero, as the tests look only at a clip's name, identity and length. The
// count follows from the length: 0.5 seconds gives half of kFrequency samples.
std::shared_ptr<const AudioClip> Clip(const char* name, double seconds = 0.5) {
    return std::make_shared<const AudioClip>(
        name, 1, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * AudioClip::kFrequency)));
}

Sound Row(const char* name, std::shared_ptr<const AudioClip> clip, float volume = 1.0f) {
    Sound row;
    row.name = name;
    row.clip = std::move(clip);
    row.volume = volume;
    return row;
}

// A game manager holding the record, and a sound manager with an effects and a music source.
class Sounds : public ::testing::Test {
protected:
    Sounds() : data_("sound-manager") {
        engine::EngineConfig config;
        config.dataDir = data_.Path().string();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        game = &GameObject::Create("GameManager").AddComponent<GameManager>();
    }
    // Built at once; its settings load in the next frame.
    SoundManager& Build(std::vector<Sound> rows) {
        // The root stays inactive while it is wired, so its components wake only at
        // SetActive(true), when both sources, the rows and the playOnAwake flags are in place.
        // Activating it earlier would wake the manager with null sources and an empty table.
        GameObject& root = GameObject::Create("SoundManager");
        root.SetActive(false);
        effects = &GameObject::Create("SFX Source", &root.GetTransform()).AddComponent<engine::AudioSource>();
        effects->playOnAwake = false;
        music = &GameObject::Create("BGM Source", &root.GetTransform()).AddComponent<engine::AudioSource>();
        music->playOnAwake = false;
        // Looping is set on the source itself, which is why a recorded music play reports loop
        // without the caller asking for it.
        music->loop = true;
        sounds = &root.AddComponent<SoundManager>();
        sounds->sortSource = effects;
        sounds->longSource = music;
        sounds->sounds = std::move(rows);
        root.SetActive(true);
        return *sounds;
    }
    // The extra frame is the one that loads the settings, so tests that expect sound start here,
    // while those that look at the state before loading use Build.
    SoundManager& BuildStarted(std::vector<Sound> rows) {
        Build(std::move(rows));
        engine_->RunFrame();
        return *sounds;
    }
    UserData& Record() { return game->GetUserData(); }
    engine::AudioDevice& Device() { return engine_->Service<engine::AudioDevice>(); }
    const std::vector<AudioPlay>& Plays() { return Device().Recorded(); }
    // The tests count 60 frames to the second: 6 frames are 0.1 s and 18 are 0.3 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }

    // Declared before the engine on purpose: members are destroyed in reverse order, so the engine
    // goes first and its data folder outlives it.
    game_testing::DataFolder data_;
    std::unique_ptr<engine::Engine> engine_;
    GameManager* game = nullptr;
    // Borrowed pointers to objects living in the engine. This one and the two sources stay null
    // until Build has run, and they dangle once their object has been destroyed.
    SoundManager* sounds = nullptr;
    engine::AudioSource* effects = nullptr;
    engine::AudioSource* music = nullptr;
    std::shared_ptr<const AudioClip> tap = Clip("tap"), home = Clip("home", 4.0);
};

// One saved record and the volume expected from it. savedVolume is what goes in and volume is what
// must come out after correction, so the two differ only in the out-of-range and not-a-number
// rows.
struct LoadCase {
    const char* name;
    bool soundOn, musicOn;
    float savedVolume;
    float volume;  // setting, record and music source after the start
};

class SoundSettings : public Sounds, public ::testing::WithParamInterface<LoadCase> {};

// A saved volume is brought into 0 to 1 on loading: 1.7 becomes 1 and -0.2 becomes 0. Not-a-number
// has no nearest bound and falls back to 0.5.
TEST_P(SoundSettings, LoadFromTheRecordOnTheFirstFrame) {
    const LoadCase& c = GetParam();
    Record().soundOn = c.soundOn;
    Record().musicOn = c.musicOn;
    Record().vibrateOn = false;
    Record().soundVolume = c.savedVolume;
    // The record has to be filled before this call and the frame below, because the manager copies
    // it once at its start.
    Build({});
    EXPECT_FALSE(sounds->SoundOn());  // all off until the first frame
    EXPECT_EQ(sounds->SoundVolume(), 0.0f);
    engine_->RunFrame();
    EXPECT_EQ(sounds->SoundOn(), c.soundOn);
    EXPECT_EQ(sounds->MusicOn(), c.musicOn);
    EXPECT_FALSE(sounds->VibrateOn());
    EXPECT_FLOAT_EQ(sounds->SoundVolume(), c.volume);
    // The corrected value also goes back into the record, so a record that held 1.7 holds 1
    // afterwards.
    EXPECT_FLOAT_EQ(Record().soundVolume, c.volume);
    // The volume comes last, so the music source has it even with music off.
    EXPECT_FLOAT_EQ(music->volume, c.volume);
    EXPECT_FLOAT_EQ(effects->volume, 1.0f);
}

// The last argument turns each row's name into the test's suffix, so a name must be unique and
// made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Records, SoundSettings,
    ::testing::Values(LoadCase{"defaults", true, true, 0.5f, 0.5f}, LoadCase{"music_off", true, false, 0.3f, 0.3f},
                      LoadCase{"all_off", false, false, 0.0f, 0.0f}, LoadCase{"too_loud", true, true, 1.7f, 1.0f},
                      LoadCase{"below_zero", true, true, -0.2f, 0.0f},
                      LoadCase{"not_a_number", true, true, std::numeric_limits<float>::quiet_NaN(), 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// No frame runs here, so the sound and music switches still read false. Both names are in the
// table, which leaves the switches as the only reason for silence.
TEST_F(Sounds, NothingPlaysBeforeTheSettingsAreLoaded) {
    Build({Row("Tap", tap), Row("BGM home", home)});
    sounds->PlaySFXByPublicSource("Tap", 1.0f, true);
    sounds->PlayBGM("BGM home");
    EXPECT_TRUE(Plays().empty());
}

TEST_F(Sounds, AnEffectPlaysOnceOnTheGivenSourceAtRowVolumeTimesScale) {
    BuildStarted({Row("Tap", tap), Row("Die", Clip("die"), 0.8f)});
    sounds->PlaySFXByPublicSource("Tap", 1.0f, true);
    // An effect may go through any source handed in; here the music source carries it, to show
    // that the source's own volume takes part in the result.
    sounds->PlaySFX(sounds->longSource, "Die", 0.7f, true);
    sounds->PlaySFXByPublicSource("Tap", 1.0f, true);  // one-shots overlap
    ASSERT_EQ(Plays().size(), 3u);
    EXPECT_EQ(Plays()[0].clip, "tap");
    EXPECT_EQ(Plays()[0].source, "SFX Source");
    EXPECT_FLOAT_EQ(Plays()[0].volume, 1.0f);  // the volume setting does not touch effects
    EXPECT_TRUE(Plays()[0].oneShot);
    EXPECT_EQ(Plays()[1].source, "BGM Source");
    // With the default setting of 0.5 on the music source this is 0.5 * 0.8 * 0.7 = 0.28. The
    // effects source stays at 1, so a play there has just row volume times scale.
    EXPECT_FLOAT_EQ(Plays()[1].volume, 0.5f * 0.8f * 0.7f);  // the music source's own volume applies
    // Two of the three voices come from the same source and clip, so a later one-shot has not cut
    // off the earlier one.
    EXPECT_EQ(Device().VoiceCount(), 3u);
}

TEST_F(Sounds, SoundOffSilencesEffectsOnEverySourceButNotMusic) {
    Record().soundOn = false;
    BuildStarted({Row("Tap", tap), Row("BGM home", home)});
    sounds->PlaySFXByPublicSource("Tap", 1.0f, true);
    // The switch belongs to the kind of call and not to the source: an effect sent through the
    // music source is silenced too, while PlayBGM on that same source goes through.
    sounds->PlaySFX(sounds->longSource, "Tap", 1.0f, true);
    sounds->PlayBGM("BGM home");
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "home");
}

TEST_F(Sounds, ANameMissingFromTheTableIsOneErrorPerNameAndPlaysNothing) {
    BuildStarted({Row("Tap", tap)});
    engine::LogCapture log;
    // Six calls with two unknown names must leave two errors, one for each name. The manager
    // therefore has to remember which names it has already reported.
    for (int i = 0; i < 3; ++i) {
        sounds->PlaySFXByPublicSource("Gun", 0.7f, true);
        sounds->PlayBGM("heaven");
    }
    sounds->PlaySFXByPublicSource("tap", 1.0f, true);  // names match case-sensitively
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(log.Count("no sound named \"Gun\""), 1);
    EXPECT_EQ(log.Count("no sound named \"heaven\""), 1);
    EXPECT_EQ(log.Count("no sound named \"tap\""), 1);
    EXPECT_TRUE(log.Contains("no sound named \"Gun\"", engine::LogLevel::Error));
}

TEST_F(Sounds, OfTwoRowsWithOneNameTheFirstPlays) {
    BuildStarted({Row("Tap", Clip("first")), Row("Tap", Clip("second"))});
    sounds->PlaySFXByPublicSource("Tap", 1.0f, true);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "first");
}

// With the last argument false, a play uses the row's current volume, drops that volume to 0 and
// lets it rise to 1 over 0.3 s. A repeat within that time is quieter: the first play here is at
// 0.6, and the second, 0.1 s later, is at whatever the row has risen to.
TEST_F(Sounds, NonStackingRepeatsAreSoftenedAndRearmedOnRealTime) {
    BuildStarted({Row("Punch", Clip("punch"), 0.6f)});
    engine::Time::SetTimeScale(0);  // a paused panel does not hold the re-arm
    sounds->PlaySFXByPublicSource("Punch", 1.0f, false);
    EXPECT_FLOAT_EQ(Plays().back().volume, 0.6f);
    EXPECT_EQ(sounds->sounds[0].volume, 0.0f);
    Frames(6);  // 0.1 s: part of the rise, eased in and out
    const float risen = sounds->sounds[0].volume;
    EXPECT_GT(risen, 0.0f);
    // A straight rise would stand at about 0.33 after 0.1 s of 0.3 s, and an eased one lies lower,
    // so 0.5 leaves room without fixing the curve.
    EXPECT_LT(risen, 0.5f);
    sounds->PlaySFXByPublicSource("Punch", 1.0f, false);
    EXPECT_FLOAT_EQ(Plays().back().volume, risen);
    EXPECT_EQ(sounds->sounds[0].volume, 0.0f);  // the first rise is replaced from 0
    // 17 frames after the second play the rise is still unfinished and the 18th completes it. Had
    // the first rise been left running, it would have reached 1 after 12 of these frames.
    Frames(17);
    EXPECT_LT(sounds->sounds[0].volume, 1.0f);
    Frames(1);  // 0.3 s after the second play
    EXPECT_FLOAT_EQ(sounds->sounds[0].volume, 1.0f);  // 1 whatever was authored
}

TEST_F(Sounds, TheRearmEndsWithTheManager) {
    BuildStarted({Row("Punch", Clip("punch"))});
    sounds->PlaySFXByPublicSource("Punch", 1.0f, false);
    // The count of 1 shows that a single tween is bound to the manager; completing it jumps the
    // row straight to its end value of 1.
    EXPECT_EQ(engine::Tweens::Complete(*sounds, false), 1);  // the re-arm is bound to the manager
    EXPECT_FLOAT_EQ(sounds->sounds[0].volume, 1.0f);

    sounds->PlaySFXByPublicSource("Punch", 1.0f, false);
    // The Ref turns null when its object is destroyed, whereas the fixture's raw pointer does not,
    // so nothing after the Destroy may go through sounds.
    engine::Ref<SoundManager> ref(sounds);
    engine::Object::Destroy(sounds->GetGameObject());
    Frames(2);  // the tween must not write into the freed table
    EXPECT_EQ(ref, nullptr);
    // A count of zero proves that the tween was removed along with its owner and is not merely
    // idle.
    EXPECT_EQ(engine_->Service<engine::TweenRunner>().ActiveCount(), 0u);
}

TEST_F(Sounds, MusicStartsFromTheBeginningOnlyWhenMusicIsOn) {
    BuildStarted({Row("BGM home", home), Row("BGM ingame", Clip("ingame", 4.0))});
    sounds->PlayBGM("BGM home");
    Frames(10);
    sounds->PlayBGM("BGM home");  // the same clip starts over
    ASSERT_EQ(Plays().size(), 2u);
    EXPECT_EQ(Plays()[1].source, "BGM Source");
    EXPECT_TRUE(Plays()[1].loop);
    EXPECT_FALSE(Plays()[1].oneShot);
    EXPECT_FLOAT_EQ(Plays()[1].volume, 0.5f);
    EXPECT_EQ(music->clip, home);

    // Switching music off sets the source's volume to 0 and leaves the clip running. That is why
    // IsPlaying stays true below and the clip is still the home one.
    sounds->SetMusicOn(false);
    EXPECT_EQ(music->volume, 0.0f);
    sounds->PlayBGM("BGM ingame");  // music off: nothing starts and nothing stops
    EXPECT_EQ(Plays().size(), 2u);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->clip, home);
    EXPECT_FALSE(Record().musicOn);

    sounds->SetMusicOn(true);  // audible at 1, not at the saved volume
    EXPECT_EQ(music->volume, 1.0f);
    EXPECT_FLOAT_EQ(Record().soundVolume, 0.5f);
}

TEST_F(Sounds, MusicOffAtTheStartStartsNothingUntilTheNextRequestAfterSwitchingOn) {
    Record().musicOn = false;
    BuildStarted({Row("BGM home", home)});
    // A request made while music is off is dropped, not remembered, so switching music on
    // afterwards has nothing to start.
    sounds->PlayBGM("BGM home");
    sounds->SetMusicOn(true);
    EXPECT_TRUE(Plays().empty());
    sounds->PlayBGM("BGM home");
    EXPECT_EQ(Plays().size(), 1u);
}

TEST_F(Sounds, TheSettersWriteTheRecordAndTheVolumeMovesOnlyTheMusic) {
    BuildStarted({Row("Tap", tap)});
    sounds->SetSoundOn(false);
    sounds->SetVibrateOn(false);
    sounds->SetSoundVolume(0.25f);
    EXPECT_FALSE(Record().soundOn);
    EXPECT_FALSE(Record().vibrateOn);
    EXPECT_FLOAT_EQ(Record().soundVolume, 0.25f);
    EXPECT_FLOAT_EQ(music->volume, 0.25f);
    EXPECT_FLOAT_EQ(effects->volume, 1.0f);
    // A setter given not-a-number keeps the previous 0.25. This differs from loading, where the
    // same value is replaced by 0.5.
    sounds->SetSoundVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(Record().soundVolume, 0.25f);  // refused
}

TEST_F(Sounds, MuteAndLoopActOnTheMusicSource) {
    BuildStarted({Row("Radar countdown", Clip("beep", 0.1))});
    // Muting is a flag on the source, separate from its volume and from the saved music switch,
    // and the second call simply clears it.
    sounds->StopBackGroundMusic();
    EXPECT_TRUE(music->mute);
    sounds->PlayBackGroundMusic();
    EXPECT_FALSE(music->mute);

    // The loop runs as a routine on a host outside the manager, so StopLoopSound has to end it
    // without owning the component that runs it. The last 60 frames would add two more plays if it
    // went on.
    auto& host = GameObject::Create("Host").AddComponent<engine::AudioSource>();
    host.StartRoutine(sounds->PlayLoopSound("Radar countdown", 0.7f, 0.5f));
    Frames(60);  // plays at 0, 0.5 and 1.0 s
    EXPECT_EQ(Device().Recorded("beep").size(), 3u);
    EXPECT_EQ(Plays().back().source, "BGM Source");
    sounds->StopLoopSound();
    EXPECT_FALSE(music->IsPlaying());
    Frames(60);
    EXPECT_EQ(Device().Recorded("beep").size(), 3u);
}

TEST_F(Sounds, WithoutASoundManagerTheStaticCallsLogOnceAndDoNothing) {
    engine::LogCapture log;
    EXPECT_EQ(SoundManager::Current(), nullptr);
    SoundManager::PlayEffect("Tap");
    SoundManager::PlayMusic("BGM home");
    // Both static calls share one message, so two failed calls leave a count of 1.
    EXPECT_EQ(log.Count("No SoundManager in this scene"), 1);
    BuildStarted({Row("Tap", tap)});
    SoundManager::PlayEffect("Tap");
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_FLOAT_EQ(Plays()[0].volume, 1.0f);
}

TEST_F(Sounds, WithoutAGameManagerTheDefaultsApplyAndTheErrorIsLogged) {
    // The destruction is given a frame to take effect before the sound manager is built, so that
    // its start finds no game manager.
    engine::Object::Destroy(game->GetGameObject());
    engine_->RunFrame();
    engine::LogCapture log;
    BuildStarted({Row("Tap", tap)});
    EXPECT_TRUE(sounds->SoundOn());
    EXPECT_FLOAT_EQ(music->volume, 0.5f);
    EXPECT_TRUE(log.Contains("there is no GameManager", engine::LogLevel::Error));
    sounds->SetSoundVolume(0.2f);  // nothing to write into: no crash
}

// The options panel's slider, bound to the controller as the scene binds it.
class VolumeSlider : public Sounds {
protected:
    // The sound manager is started first so that the controller finds loaded settings when the
    // panel wakes. The slider's value is assigned as a plain field, and the panel is activated
    // last, with the slider reference, its maximum and the listener already set.
    void Open(float maxValue, float shown) {
        BuildStarted({});
        GameObject& panel = GameObject::Create("Options");
        panel.SetActive(false);
        slider = &panel.AddComponent<engine::Slider>();
        slider->maxValue = maxValue;
        slider->value = shown;
        controller = &panel.AddComponent<SoundVolumeController>();
        controller->slider = slider;
        slider->onValueChanged.AddListener([this] { controller->OnValueChange(); });
        panel.SetActive(true);
    }
    engine::Slider* slider = nullptr;
    SoundVolumeController* controller = nullptr;
};

TEST_F(VolumeSlider, ShowsVolumeTimesMaximumWithoutWritingItBack) {
    Record().soundVolume = 0.4f;
    int changes = 0;
    Open(10.0f, 0.0f);
    slider->onValueChanged.AddListener([&] { ++changes; });
    // A volume of 0.4 on a slider with maximum 10 shows as 4.
    EXPECT_FLOAT_EQ(slider->Value(), 4.0f);
    EXPECT_FLOAT_EQ(Record().soundVolume, 0.4f);
    EXPECT_EQ(changes, 0);

    // Setting the value raises the listener, which divides by the maximum: 2.5 / 10 = 0.25 reaches
    // the setting, the record and the music source.
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(sounds->SoundVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Record().soundVolume, 0.25f);
    EXPECT_FLOAT_EQ(music->volume, 0.25f);
    EXPECT_FLOAT_EQ(effects->volume, 1.0f);
}

TEST_F(VolumeSlider, AMaximumOfZeroIsRefusedWithAnError) {
    Record().soundVolume = 0.4f;
    engine::LogCapture log;
    Open(0.0f, 0.0f);
    // With value and maximum both 0 the division would be 0 / 0, which is not a number. The
    // controller must refuse before dividing, so the saved 0.4 survives.
    controller->OnValueChange();
    EXPECT_FLOAT_EQ(Record().soundVolume, 0.4f);
    EXPECT_FALSE(std::isnan(sounds->SoundVolume()));
    EXPECT_TRUE(log.Contains("maximum must be above 0", engine::LogLevel::Error));
}

}  // namespace
