// The way a player once left a game while the earth-and-meteor sequence played (the pause button,
// then Home in the options panel) resumed the sequence into destroyed objects. The cut scene now
// covers the overlay: neither the pause button nor Esc opens the panel, and the game ends in its
// ending and goes home with no error. Leaving mid-sequence by any other road is in
// SceneChangeMidFlowTest.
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

TEST(HomeMidEndingSequence, NeitherThePauseButtonNorEscLeavesWhileTheSequencePlays) {
    EndingPlay play("home-mid-sequence");
    engine::LogCapture log;
    ASSERT_TRUE(play.StartGame(kClockSeconds)) << play.Error();
    ASSERT_TRUE(play.Launch().StepUntil(SequencePlays, 60 * 10)) << "the clock ran out and no sequence played";
    play.Launch().StepUntil([] { return false; }, 20);  // into the meteor's flight
    ASSERT_TRUE(SequencePlays());

    ASSERT_TRUE(TapWhenShown(play, "GameCanvas/Hud/OptionsButton")) << "no pause button during the sequence";
    play.Launch().StepUntil([] { return false; }, 20);
    EXPECT_EQ(play.Find("GameCanvas/Options/Window/HomeButton"), nullptr) << "the pause button opened the panel";
    engine::ScriptedInput::LoadString(nlohmann::json::array(
        {{{"at", engine::Time::RealtimeAsDouble() + 0.1}, {"clock", "real"}, {"action", "key"}, {"key", "Escape"}}}).dump());
    play.Launch().StepUntil([] { return false; }, 20);
    EXPECT_EQ(play.Find("GameCanvas/Options/Window/HomeButton"), nullptr) << "Esc opened the panel";

    ASSERT_TRUE(TapWhenShown(play, "DialogueCanvas/Popup/Box/SkipButton")) << "the ending's dialogue never showed";
    ending_plays::PlayResult result = play.RunToHome(30);
    EXPECT_TRUE(result.homeReturned) << result.Describe();
    EXPECT_NE(play.Find("HomeCanvas/Menu/StartButton"), nullptr);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
