// What a player sees of the cut scenes, from the first launch: an ending's sequence drawn over the
// game's overlay (clock, pause button, joystick, action buttons) with none of its controls above it
// or acting, and a replay from the home screen's ending list seen over the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/endings/cutscenes/CutSceneManager.h"
#include "game/endings/cutscenes/EarthAndMeteoriCutScene.h"
#include "tests/e2e/EndingPlay.h"

namespace {

using ending_plays::EndingPlay;
using engine::FramePixels;

bool SequencePlaying() {
    EarthAndMeteoriCutScene* sequence =
        CutSceneManager::Instance ? CutSceneManager::Instance->earthAndMeteoriCutScene.Get() : nullptr;
    return sequence && sequence->GetGameObject().ActiveInHierarchy();
}

// Pixels (top-down) inside an element's screen rectangle that differ between two frames.
int DifferingPixelsIn(const FramePixels& a, const FramePixels& b, const engine::GameObject& element) {
    const engine::Rect r = element.GetComponent<engine::RectTransform>()->ScreenRect();
    int differing = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
            if (!(a.At(x, a.height - 1 - y) == b.At(x, b.height - 1 - y))) ++differing;
    return differing;
}

double DifferingShare(const FramePixels& a, const FramePixels& b) {
    if (a.width != b.width || a.height != b.height || a.width == 0) return 1.0;
    long long differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (!(a.At(x, y) == b.At(x, y))) ++differing;
    return static_cast<double>(differing) / (static_cast<double>(a.width) * a.height);
}

const std::vector<std::string> kOverlayControls = {
    "GameCanvas/Hud/ClockPlate", "GameCanvas/Hud/OptionsButton", "World/PlayerSet/Controls/Joystick",
    "World/PlayerSet/Controls/AttackButton", "World/PlayerSet/Controls/KissButton"};

// The game's overlay stays up under a cut scene; hidden for one comparison frame of the same
// moment, it changes no pixel where its controls are: nothing of it is drawn above the pictures.
void ExpectTheOverlayCovered(EndingPlay& play) {
    std::vector<engine::GameObject*> controls;
    for (const std::string& path : kOverlayControls) {
        engine::GameObject* control = play.Find(path);
        ASSERT_NE(control, nullptr) << path << " is not shown under the cut scene";
        controls.push_back(control);
    }
    engine::Renderer& renderer = engine::Renderer::Current();
    const FramePixels shown = renderer.GrabFrame();
    engine::GameObject* gameCanvas = play.Find("GameCanvas");
    engine::GameObject* controlsCanvas = play.Find("World/PlayerSet/Controls");
    gameCanvas->SetActive(false);
    controlsCanvas->SetActive(false);
    const FramePixels withoutOverlay = renderer.GrabFrame();
    gameCanvas->SetActive(true);
    controlsCanvas->SetActive(true);
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(DifferingPixelsIn(shown, withoutOverlay, *controls[i]), 0) << kOverlayControls[i];
}

TEST(CutScenesOnTop, AnEndingsSequenceCoversTheGamesOverlayWhoseControlsDoNotAct) {
    EndingPlay play("cut-scenes-on-top-game");
    ASSERT_TRUE(play.StartGame(2)) << play.Error();
    ASSERT_TRUE(play.Launch().StepUntil(SequencePlaying, 60 * 10))
        << "the clock ran out but no sequence played";
    play.Launch().Engine().RunFrames(30);  // the meteor on its way
    ASSERT_TRUE(SequencePlaying());

    ExpectTheOverlayCovered(play);

    // The pause button is under the cut scene's touch blocker: a tap opens no options.
    ASSERT_TRUE(play.TapWhenShown("GameCanvas/Hud/OptionsButton", 10)) << play.Error();
    play.Launch().Engine().RunFrames(30);
    EXPECT_EQ(play.Find("GameCanvas/Options/Window/HomeButton"), nullptr) << "the pause button acted";

    // The ending's pictures after the sequence cover the overlay too, under the dialogue.
    ASSERT_TRUE(play.Launch().StepUntil(
        [&] { return play.Find("Main Camera/End_NormalEnd/Pictures") != nullptr; }, 60 * 10))
        << "the ending's pictures never showed";
    play.Launch().Engine().RunFrames(30);
    ExpectTheOverlayCovered(play);

    ASSERT_TRUE(play.TapWhenShown("DialogueCanvas/Popup/Box/SkipButton", 10)) << play.Error();
    ending_plays::PlayResult result = play.RunToHome(30);
    EXPECT_TRUE(result.homeReturned) << result.Describe();
    EXPECT_EQ(result.unlockedEndings, std::vector<std::string>{"NormalEnd"}) << result.Describe();
}

TEST(CutScenesOnTop, AReplayFromTheEndingListIsSeenOverTheListMidSequence) {
    EndingPlay play("cut-scenes-on-top-replay");
    ASSERT_TRUE(play.StartGame(2)) << play.Error();
    ASSERT_EQ(play.RunToHome(40).unlockedEndings, std::vector<std::string>{"NormalEnd"});

    ASSERT_TRUE(play.TapWhenShown("HomeCanvas/Menu/EndingsButton", 60 * 5)) << play.Error();
    ASSERT_TRUE(play.TapWhenShown("HomeCanvas/EndingList/Page1/Card_NormalEnd/Picture", 60 * 5))
        << play.Error();
    ASSERT_NE(play.Find("HomeCanvas/EndingList/WatchPopup/Window/WatchButton"), nullptr);
    play.Launch().Engine().RunFrames(30);
    engine::Renderer& renderer = engine::Renderer::Current();
    const FramePixels list = renderer.GrabFrame();  // the list and the watch popup
    ASSERT_FALSE(SequencePlaying());
    ASSERT_TRUE(play.TapWhenShown("HomeCanvas/EndingList/WatchPopup/Window/WatchButton", 10)) << play.Error();
    ASSERT_TRUE(play.Launch().StepUntil(SequencePlaying, 60 * 5)) << "the replay played no sequence";
    play.Launch().Engine().RunFrames(60);
    ASSERT_TRUE(SequencePlaying());

    // The list and the popup stay up, under the sequence's pictures.
    EXPECT_NE(play.Find("HomeCanvas/EndingList/WatchPopup/Window"), nullptr);
    const FramePixels midSequence = renderer.GrabFrame();
    EXPECT_GT(DifferingShare(list, midSequence), 0.5) << "the sequence is not seen over the list";
}

}  // namespace
