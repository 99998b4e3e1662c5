/*
 * Plays a small game scene on a clock of 60 frames per second and checks how the game play manager
 * leads a round from the intro through the countdown and the running clock to its end, and how the
 * clock display shows it. The manager raises static notifications; the display listens to them,
 * and so does the Recorder, which notes the frame of each. Ending the dialogue begins the round:
 * READY, GO! half a second later, play after another half, then a tick every 0.05 s of game time.
 * The display's own tests raise the notifications by hand, so they need no running round.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveStore.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/GamePlayTimer.h"
#include "game/services/GX_AdManager.h"
#include "tests/game/endings/EndingsRig.h"

using endings_testing::GameScene;
using endings_testing::Rig;

namespace {

// Every raise of the three notifications, with the frame it came in.
struct Recorder {
    // ticks and tickFrames grow together: entry i of one belongs to entry i of the other.
    // successFrame stays -1 until the countdown has ended.
    std::vector<float> ticks;
    std::vector<long long> tickFrames;
    std::vector<std::pair<std::string, long long>> words;
    long long successFrame = -1;

    // The handlers hold this object's address, so it must not be copied or moved. The tests make
    // it before the first frame, so that no raise of the round is missed.
    Recorder() {
        GamePlayManager::OnUpdateCurrentGamePlayTime->Add(std::function<void(float)>([this](float t) {
            ticks.push_back(t);
            tickFrames.push_back(engine::Time::FrameCount());
        }));
        GamePlayManager::OnShowReadyTime->Add(std::function<void(std::string)>(
            [this](std::string w) { words.emplace_back(w, engine::Time::FrameCount()); }));
        GamePlayManager::OnShowReadyTimeSuccess->Add(
            std::function<void()>([this] { successFrame = engine::Time::FrameCount(); }));
    }
};

// Plays frames until the state is the given one, up to a limit; returns the frame or -1.
long long FramesUntil(Rig& rig, GamePlayManager& manager, GamePlayState state, int limit) {
    // The state is tested before each frame, so a state already reached plays none. The result is
    // the engine's frame number, not the number of frames played here.
    for (int i = 0; i < limit; ++i) {
        if (manager.GamePlayState() == state) return engine::Time::FrameCount();
        rig.Frames(1);
    }
    return manager.GamePlayState() == state ? engine::Time::FrameCount() : -1;
}

TEST(GamePlayManagerTest, ClockCountsTwelveHundredAndOneTicksTurnsRedAt14_950667AndEndsOnce) {
    Rig rig("gameplay-clock");
    // Must come before the scene is played: in a very first game the how-to-play panel would open
    // and hold the countdown.
    GameScene::NotTheFirstGame();
    GameScene scene(rig);
    Recorder recorder;
    rig.Frames(1);  // first frames: the intro starts
    ASSERT_TRUE(scene.dialogue->IsShowing());
    scene.dialogue->StopDialogue();  // the skip ends the intro and begins play
    EXPECT_EQ(scene.manager->GamePlayState(), GamePlayState::FirstCutScene);

    // The countdown takes 60 frames and 1,201 ticks of 3 frames take 3,603, so about 3,663 in all;
    // 5,000 leaves room and still stops a clock that never ends.
    ASSERT_GT(FramesUntil(rig, *scene.manager, GamePlayState::EndGame, 5000), 0);
    // One raise with the full time before the countdown, then 1,201 ticks, the first repeating it.
    ASSERT_EQ(recorder.ticks.size(), 1202u);
    EXPECT_FLOAT_EQ(recorder.ticks[0], 60.0f);
    EXPECT_FLOAT_EQ(recorder.ticks[1], 60.0f);
    // By exact arithmetic tick 1,201 would be 60 - 1,200 * 0.05 = 0. The running float is still
    // slightly above 0 there, which is why one tick more than 60 / 0.05 is raised.
    EXPECT_GT(recorder.ticks.back(), 0.0f);  // never raised with 0 or less
    EXPECT_LT(recorder.ticks.back(), 0.005f);
    EXPECT_EQ(GamePlayTimer::FormatSeconds(recorder.ticks.back(), "."), "00.00");
    // Looks for the first value that turns the display red. Exactly it would be 14.95; the
    // difference to 14.950667 is the rounding gathered over some 900 subtractions, and the tick
    // before it is still just above 15.
    float firstBelow15 = 0;
    for (float t : recorder.ticks)
        if (t < 15.0f) {
            firstBelow15 = t;
            break;
        }
    EXPECT_FLOAT_EQ(firstBelow15, 14.950667f);
    // Each tick waits 0.05 s of game time: three frames of the fixed clock.
    EXPECT_EQ(recorder.tickFrames[2] - recorder.tickFrames[1], 3);
    // The display ends red, showing the last positive value.
    EXPECT_EQ(scene.timer->timerTxt->GetText(), "00.00");
    EXPECT_EQ(scene.timer->timerTxt->color, (engine::Color{1, 0, 0, 1}));
    // Enough frames for ten more ticks, had the clock gone on after the end.
    rig.Frames(30);
    EXPECT_EQ(recorder.ticks.size(), 1202u);
    EXPECT_EQ(scene.manager->GamePlayState(), GamePlayState::EndGame);
}

TEST(GamePlayManagerTest, CountdownShowsReadyThenGoHalfASecondApartAndPlayStartsAfterIt) {
    Rig rig("gameplay-countdown");
    GameScene::NotTheFirstGame();
    GameScene scene(rig);
    Recorder recorder;
    rig.Frames(1);
    // Taken before the dialogue is stopped, because READY is raised within that very call and so
    // carries this same frame number.
    const long long begin = engine::Time::FrameCount();
    scene.dialogue->StopDialogue();
    ASSERT_EQ(recorder.words.size(), 1u);
    EXPECT_EQ(recorder.words[0], (std::pair<std::string, long long>{"READY", begin}));
    // The clock already shows the whole time during the countdown, and the state is still the intro's.
    EXPECT_EQ(scene.timer->timerTxt->GetText(), "60.00");
    rig.Frames(29);
    EXPECT_EQ(recorder.words.size(), 1u);
    EXPECT_EQ(scene.manager->GamePlayState(), GamePlayState::FirstCutScene);
    // Frame 30 completes the half second; after 29 the second word must not have come.
    rig.Frames(1);
    ASSERT_EQ(recorder.words.size(), 2u);
    EXPECT_EQ(recorder.words[1], (std::pair<std::string, long long>{"GO!", begin + 30}));
    rig.Frames(30);
    EXPECT_EQ(recorder.successFrame, begin + 60);
    EXPECT_EQ(scene.manager->GamePlayState(), GamePlayState::InGamePlay);
    EXPECT_FALSE(scene.timer->readyTimeTxt->GetGameObject().ActiveSelf());
    // Whether this scene has an ad manager is left open; where there is one, the banner must be
    // showing once play starts.
    EXPECT_TRUE(GX_AdManager::Instance == nullptr || GX_AdManager::Instance->bannerShown);
}

TEST(GamePlayManagerTest, TheVeryFirstGameHoldsTheCountdownUntilTheHowToPlayPanelIsClosed) {
    Rig rig("gameplay-first-game");
    GameScene scene(rig);
    Recorder recorder;
    rig.Frames(1);
    scene.dialogue->StopDialogue();
    // The fallback is true, so false can only come from a stored value: the first game is marked
    // as such when the panel opens, before it is closed.
    EXPECT_FALSE(engine::SaveStore::Load("FirstGame", true));
    EXPECT_TRUE(scene.tutorial->GetGameObject().ActiveSelf());
    rig.Frames(120);  // the panel froze the game one frame after it opened
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(recorder.words.empty());
    // Closing the panel is what lets time run again; the countdown waits on game time and could
    // not go on without it.
    scene.tutorial->OkBtnClick();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    rig.Frames(18);  // the 0.3 s wait
    ASSERT_EQ(recorder.words.size(), 1u);
    EXPECT_EQ(recorder.words[0].first, "READY");
}

TEST(GamePlayManagerTest, ASecondIntroEndStartsNoSecondClock) {
    Rig rig("gameplay-begin-once");
    GameScene::NotTheFirstGame();
    GameScene scene(rig);
    Recorder recorder;
    rig.Frames(1);
    scene.manager->GamePlayBegin();
    scene.manager->GamePlayBegin();
    // One frame past the countdown. A second countdown would have raised four words in place of
    // two.
    rig.Frames(61);
    EXPECT_EQ(recorder.words.size(), 2u);
    // Two clocks would raise two ticks per 0.05 s.
    const size_t before = recorder.ticks.size();
    // 30 frames hold ten waits of three frames each.
    rig.Frames(30);
    EXPECT_EQ(recorder.ticks.size() - before, 10u);
}

TEST(GamePlayManagerTest, SuccessStopsTheClockAtOnceAndALaterEndChangesNothing) {
    Rig rig("gameplay-success");
    GameScene::NotTheFirstGame();
    GameScene scene(rig);
    Recorder recorder;
    engine::LogCapture log;
    rig.Frames(1);
    scene.dialogue->StopDialogue();
    // 60 frames of countdown and 60 of play, so the clock is well under way when success is
    // reported.
    rig.Frames(120);
    ASSERT_EQ(scene.manager->GamePlayState(), GamePlayState::InGamePlay);
    const std::string shown = scene.timer->timerTxt->GetText();
    scene.manager->GamePlaySuccess();
    EXPECT_EQ(scene.manager->GamePlayState(), GamePlayState::EndGame);
    const size_t ticks = recorder.ticks.size();
    scene.manager->GamePlaySuccess();
    // 61 s, longer than the full 60 s of play, so a clock that was still running would have
    // reached its own end within this time.
    rig.Frames(60 * 61);
    EXPECT_EQ(recorder.ticks.size(), ticks);
    EXPECT_EQ(scene.timer->timerTxt->GetText(), shown);
    // The ending sequence was asked for once: its empty lists logged once.
    EXPECT_EQ(log.Count("GameEndingManager: the list 'earthAndMeteoriEndings' is empty; no ending can be chosen"),
              1);
}

TEST(GamePlayManagerTest, APlayTimeOfZeroEndsTheGameRightAfterTheCountdown) {
    Rig rig("gameplay-zero");
    GameScene::NotTheFirstGame();
    GameScene scene(rig, 0.0f);
    Recorder recorder;
    rig.Frames(1);
    const long long begin = engine::Time::FrameCount();
    scene.dialogue->StopDialogue();
    // Frame 60 is where the countdown ends, so with no time to play the round is over in that same
    // frame and no tick is raised.
    EXPECT_EQ(FramesUntil(rig, *scene.manager, GamePlayState::EndGame, 200), begin + 60);
    EXPECT_EQ(recorder.ticks.size(), 1u);  // only the raise before the countdown
}

TEST(GamePlayManagerTest, AFrozenGameTimeHoldsTheClock) {
    Rig rig("gameplay-frozen");
    GameScene::NotTheFirstGame();
    GameScene scene(rig);
    Recorder recorder;
    rig.Frames(1);
    scene.dialogue->StopDialogue();
    // 60 frames of countdown and 30 of play: the freeze falls in the middle of a running clock.
    rig.Frames(90);
    engine::Time::SetTimeScale(0);
    const size_t ticks = recorder.ticks.size();
    rig.Frames(120);
    EXPECT_EQ(recorder.ticks.size(), ticks);
    engine::Time::SetTimeScale(1);
    // Three frames are one wait of 0.05 s. Exactly one tick shows that the frozen frames were
    // neither counted nor made up for afterwards.
    rig.Frames(3);
    EXPECT_EQ(recorder.ticks.size(), ticks + 1);
}

TEST(GamePlayTimerTest, FormatsHundredthsWithTwoDigitsBeforeTheSeparator) {
    struct Case {
        float seconds;
        const char* separator;
        const char* text;
    };
    // 0.125 is exact in binary, so it is a true tie, and 00,13 shows that ties round away from
    // zero. 9.999 carries over into the whole seconds, and 123.456 keeps all its digits, since two
    // is only the least number.
    const Case cases[] = {
        {60.0f, ".", "60.00"},   {60.0f, ",", "60,00"},   {5.5f, ".", "05.50"},       {14.950667f, ".", "14.95"},
        {0.004f, ".", "00.00"},  {0.125f, ",", "00,13"},  {123.456f, ".", "123.46"},  {9.999f, ".", "10.00"},
        // The Arabic decimal separator (ps_AF) takes two bytes and is kept whole.
        {59.3f, "\u066B", "59\u066B30"}, {0.5f, "\u066B", "00\u066B50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GamePlayTimer::FormatSeconds(c.seconds, c.separator), c.text) << c.seconds;
}

// The culture is read once, when the clock display starts: a locale changed during the game does
// not reach the clock. ps_AF's separator, U+066B, takes two bytes.
TEST(GamePlayTimerTest, TheClockKeepsTheSeparatorOfTheCultureItStartedWith) {
    // The text is copied at once, because the pointer from getenv may no longer be valid after
    // setenv has changed the variable.
    const char* old = std::getenv("LC_ALL");
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("LC_ALL", "ps_AF.UTF-8", 1);
    // Asked for now, while the variable is set, to learn whether the locale is really installed;
    // without it the separator is a different one and the test is skipped at the end.
    const std::string separator = engine::Application::DecimalSeparator();
    std::string shown;
    {
        Rig rig("gameplay-timer-culture");
        GameScene scene(rig);
        rig.Frames(1);
        // Changed after the first frame, when the display has started. A display that read the
        // culture at every tick would now show a different separator.
        setenv("LC_ALL", "C", 1);
        GamePlayManager::OnUpdateCurrentGamePlayTime->Invoke(59.3f);
        shown = scene.timer->timerTxt->GetText();
    }
    // The environment belongs to the whole process, so it is restored before the skip, which
    // leaves the test at once.
    if (saved)
        setenv("LC_ALL", saved->c_str(), 1);
    else
        unsetenv("LC_ALL");
    if (separator != "\u066B") GTEST_SKIP() << "no ps_AF locale installed";
    EXPECT_EQ(shown, "59\u066B30");
}

TEST(GamePlayTimerTest, ASecondWordRestartsThePopAtFullSizeAndRedStartsBelowFifteen) {
    Rig rig("gameplay-timer");
    GameScene scene(rig);
    rig.Frames(1);
    GamePlayManager::OnShowReadyTime->Invoke("READY");
    // Far enough into the pop for the word to have shrunk, so the jump back to full size can be
    // seen.
    rig.Frames(20);
    engine::Transform& word = scene.timer->readyTimeTxt->GetTransform();
    EXPECT_LT(word.LocalScale().x, 1.0f);
    GamePlayManager::OnShowReadyTime->Invoke("GO!");
    EXPECT_EQ(word.LocalScale().x, 1.0f);
    EXPECT_EQ(scene.timer->readyTimeTxt->GetText(), "GO!");
    // 0.45 s after the second word its own pop has run to the end, at size 0.
    rig.Frames(27);
    EXPECT_EQ(word.LocalScale().x, 0.0f);

    // The colour is read from the scene, so the check does not depend on which one it was given
    // there.
    const engine::Color authored = scene.timer->timerTxt->color;
    // Exactly 15 keeps the normal colour; the limit itself does not count as below.
    GamePlayManager::OnUpdateCurrentGamePlayTime->Invoke(15.0f);
    EXPECT_EQ(scene.timer->timerTxt->color, authored);
    GamePlayManager::OnUpdateCurrentGamePlayTime->Invoke(14.99f);
    EXPECT_EQ(scene.timer->timerTxt->color, (engine::Color{1, 0, 0, 1}));
    // Disabled, it hears nothing.
    scene.timer->SetEnabled(false);
    GamePlayManager::OnUpdateCurrentGamePlayTime->Invoke(3.0f);
    EXPECT_EQ(scene.timer->timerTxt->GetText(), "14.99");
}

}  // namespace
