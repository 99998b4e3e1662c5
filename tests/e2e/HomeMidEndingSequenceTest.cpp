// Leaving a game for the home menu while the earth-and-meteor sequence plays: the pause button,
// then Home in the options panel. The sequence's objects go with the game scene; nothing of it may
// go on into them, and the home menu runs on.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "game/endings/cutscenes/CutSceneManager.h"
#include "game/endings/cutscenes/EarthAndMeteoriCutScene.h"
#include "tests/e2e/EndingPlay.h"

namespace {

using ending_plays::EndingPlay;

constexpr float kClockSeconds = 2.0f;

bool SequencePlays() {
    if (!CutSceneManager::Instance) return false;
    EarthAndMeteoriCutScene* seq = CutSceneManager::Instance->earthAndMeteoriCutScene.Get();
    return seq && seq->GetGameObject().ActiveInHierarchy();
}

// A tap a moment from now on the real clock (the sequence may hold the game's time).
void TapSoon(const std::string& path) {
    nlohmann::json tap = nlohmann::json::array(
        {{{"at", engine::Time::RealtimeAsDouble() + 0.1}, {"clock", "real"}, {"action", "tap"}, {"target", path}}});
    engine::ScriptedInput::LoadString(tap.dump());
}

bool TapWhenShown(EndingPlay& play, const std::string& path) {
    if (!play.Launch().StepUntil([&] { return play.Find(path) != nullptr; }, 60 * 5)) return false;
    TapSoon(path);
    return true;
}

TEST(HomeMidEndingSequence, HomeFromThePausePanelWhileTheSequencePlaysLeavesSafely) {
    EndingPlay play("home-mid-sequence");
    engine::LogCapture log;
    ASSERT_TRUE(play.StartGame(kClockSeconds)) << play.Error();
    ASSERT_TRUE(play.Launch().StepUntil(SequencePlays, 60 * 10)) << "the clock ran out and no sequence played";
    play.Launch().StepUntil([] { return false; }, 20);  // into the meteor's flight
    ASSERT_TRUE(SequencePlays());

    ASSERT_TRUE(TapWhenShown(play, "GameCanvas/Hud/OptionsButton")) << "no pause button during the sequence";
    ASSERT_TRUE(TapWhenShown(play, "GameCanvas/Options/Window/HomeButton")) << "the options panel did not open";
    ASSERT_GE(play.Launch().StepUntilScene("HomeScene", 60 * 10), 0) << "Home did not lead home";

    // Past the time the sequence and its closing pause would have taken, the home menu still runs.
    play.Launch().StepUntil([] { return false; }, 60 * 5);
    EXPECT_EQ(play.Launch().ActiveScene(), "HomeScene");
    EXPECT_NE(play.Find("HomeCanvas/Menu/StartButton"), nullptr);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
