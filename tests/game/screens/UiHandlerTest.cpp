/*
 * Checks how the option and how-to-play panels fade, hide and freeze the game's time scale.
 * MakePanel builds a hidden panel, then the tests turn it on and off with frames stepped in
 * between. The time scale changes at the call or one frame later, while the fades need real time
 * to finish, so the frame counts are chosen around the fade lengths.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/OpacityGroup.h"
#include "game/screens/OptionUIHandler.h"
#include "game/screens/TutorialUIHandler.h"
#include "game/services/NativeAdObject.h"
#include "tests/game/endings/EndingsRig.h"

using endings_testing::Rig;

namespace {

// Works for a panel type that has these four fields. The object is switched off last, so TurnOn
// has to activate it.
template <class Panel>
Panel& MakePanel(const char* name, bool pauseGame, float fadeIn = 0.25f, float fadeOut = 0.2f) {
    auto& object = engine::GameObject::Create(name);
    auto& group = object.AddComponent<engine::OpacityGroup>();
    auto& panel = object.AddComponent<Panel>();
    panel.canvasGroup = &group;
    panel.pauseGame = pauseGame;
    panel.fadeInDur = fadeIn;
    panel.fadeOutDur = fadeOut;
    object.SetActive(false);
    return panel;
}

TEST(UiHandlerTest, APausingPanelGivesBackTheTimeScaleItFound) {
    Rig rig("panel-pause");
    auto& options = MakePanel<OptionUIHandler>("Options", true);
    rig.Frames(1);
    struct Case {
        float before;
        float after;
    };
    // The 0 case is a game that was already paused: closing the panel must not set it running.
    for (Case c : {Case{1.0f, 1.0f}, Case{0.0f, 0.0f}, Case{0.5f, 0.5f}}) {
        engine::Time::SetTimeScale(c.before);
        options.TurnOn();
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        // Half a second outlasts either fade, so one case is finished before the next begins.
        rig.Frames(30);
        options.TurnOff();
        EXPECT_EQ(engine::Time::TimeScale(), c.after) << c.before;
        rig.Frames(30);
    }
    // Turned off without having been turned on, it leaves the time as it is.
    engine::Time::SetTimeScale(1);
    // The last case had the panel find 0.5. Applying that saved value a second time would turn the
    // 1 set above into 0.5.
    options.TurnOff();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(UiHandlerTest, FadesRunOnRealTimeAndTheFadeOutHidesThePanel) {
    Rig rig("panel-fades");
    auto& options = MakePanel<OptionUIHandler>("Options", true, 0.25f, 0.2f);
    rig.Frames(1);
    options.TurnOn();
    EXPECT_TRUE(options.GetGameObject().ActiveSelf());
    EXPECT_EQ(options.canvasGroup->Alpha(), 0.0f);
    rig.Frames(16);  // 0.25 s at time scale 0
    EXPECT_FLOAT_EQ(options.canvasGroup->Alpha(), 1.0f);
    options.TurnOff();
    // Eleven frames are about 0.18 s, just short of the 0.2 s fade. Two more pass its end.
    rig.Frames(11);
    EXPECT_TRUE(options.GetGameObject().ActiveSelf());
    rig.Frames(2);
    EXPECT_FALSE(options.GetGameObject().ActiveSelf());
}

TEST(UiHandlerTest, TurnedOnDuringItsFadeOutThePanelStaysShown) {
    Rig rig("panel-fade-back");
    auto& options = MakePanel<OptionUIHandler>("Options", true);
    rig.Frames(1);
    options.TurnOn();
    rig.Frames(20);
    options.TurnOff();
    // Five frames leave the fade-out unfinished. The 40 frames after the second TurnOn run well
    // past its end, so a leftover fade would have hidden the panel by then.
    rig.Frames(5);
    options.TurnOn();
    rig.Frames(40);
    EXPECT_TRUE(options.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(options.canvasGroup->Alpha(), 1.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);  // shown and pausing
    options.TurnOff();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(UiHandlerTest, TheHowToPlayPanelFreezesAFrameLaterAndOnlyItsOkGivesTimeBack) {
    Rig rig("panel-tutorial");
    // pauseGame is false, so the freeze seen below is the tutorial panel's own and not the general
    // pause option.
    auto& tutorial = MakePanel<TutorialUIHandler>("Tutorial", false);
    int blocks = 0, unblocks = 0;
    std::vector<bool> shown;
    // One event carries both notices: true counts as a block, false as an unblock.
    NativeAdObject::OnBlockNative->Add(std::function<void(bool)>([&](bool b) { (b ? blocks : unblocks)++; }));
    TutorialUIHandler::OnShowTutorial->Add(std::function<void(bool)>([&](bool s) { shown.push_back(s); }));
    rig.Frames(1);
    tutorial.TurnOn();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    rig.Frames(1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(blocks, 1);
    tutorial.OkBtnClick();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(unblocks, 1);
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));

    // Turned off inside its entry frame, it never freezes the game it no longer covers.
    tutorial.TurnOn();
    // No frame passes between on and off. The block count staying at 1 shows that the block notice
    // also waits for the entry frame.
    tutorial.TurnOff();
    rig.Frames(30);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(tutorial.GetGameObject().ActiveSelf());
    EXPECT_EQ(blocks, 1);
}

}  // namespace
