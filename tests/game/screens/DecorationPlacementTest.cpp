// The decorations as the scenes place them, reached by playing from the first scene: the event bus
// of the first scene, the frame-rate display behind its key, the home menu's moving parts and the
// billboard's labels, which follow the sign and hide while a cut scene is drawn over it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GamePlayManager.h"
#include "game/foundation/EventManager.h"
#include "tests/game/support/GameHarness.h"

using game_testing::DataFolder;
using game_testing::GameLaunch;

namespace {

engine::GameObject* Find(const std::string& path) { return game_testing::FindLoaded(path); }

class DecorationPlacement : public ::testing::Test {
protected:
    DecorationPlacement() : data("decoration-placement"), game(data, TEST_FIXTURES "/services/quick.json") {}

    // Steps the game at 60 frames a second. Adding 0.5 rounds to the nearest frame: 0.6 s gives
    // 36.5, cut to 36, and a product that lands just under a whole number does not lose its frame.
    void Seconds(double s) {
        for (long long i = 0, n = static_cast<long long>(s * 60 + 0.5); i < n; ++i) game.Step();
    }
    // Schedules one action 0.02 s ahead on the real clock, so nothing has happened yet when this
    // returns; the caller must step the game for the action to take effect.
    void Play(nlohmann::json action) {
        action["at"] = engine::Time::RealtimeAsDouble() + 0.02;
        action["clock"] = "real";
        engine::ScriptedInput::LoadString(nlohmann::json::array({action}).dump());
    }
    void Tap(const std::string& target) {
        ASSERT_NE(Find(target), nullptr) << target;
        Play({{"action", "tap"}, {"target", target}});
        // Covers the short delay before the tap as well as the changes it sets off.
        Seconds(0.6);
    }
    void Home() {
        ASSERT_GT(game.StepUntilScene("HomeScene", 3000), 0);
        Seconds(1.5);
    }

    // Declared before the game, which is built from it and must be destroyed first.
    DataFolder data;
    GameLaunch game;
};

TEST_F(DecorationPlacement, TheFirstScenesEventBusAndFrameRateDisplayLiveOnAndTheKeyShowsAndHidesTheDisplay) {
    Home();
    ASSERT_NE(EventManager::Instance.Get(), nullptr) << "placed in the first scene, kept across the load";
    engine::GameObject* display = Find("SplashCanvas/FpsDisplay");
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->ActiveInHierarchy()) << "hidden until asked for";
    Play({{"action", "key"}, {"key", "F"}});
    Seconds(1.2);
    ASSERT_TRUE(display->ActiveInHierarchy());
    // A result of 0 from rfind with start position 0 means that the text begins with the prefix;
    // the number after it is left open.
    EXPECT_EQ(display->GetComponent<engine::Text>()->GetText().rfind("FPS: ", 0), 0u);
    Play({{"action", "key"}, {"key", "F"}});
    Seconds(0.2);
    EXPECT_FALSE(display->ActiveInHierarchy());
}

TEST_F(DecorationPlacement, TheHomeMenusMeteorTurnsAndItsStarsDrift) {
    Home();
    auto& meteor = Find("HomeCanvas/Background/Meteor")->GetTransform();
    auto* stars = Find("HomeCanvas/Background/StarField")->GetComponent<engine::RawImage>();
    const float angle = meteor.LocalEulerAngles().z, drift = stars->UvRect().x;
    Seconds(0.5);
    // Half a second of a two-second turn is 90 degrees. If the angle wraps past 360 in between,
    // the plain difference is 270 instead, and both clear the limit of 45.
    EXPECT_GT(std::fabs(meteor.LocalEulerAngles().z - angle), 45.0f) << "a turn every 2 seconds";
    EXPECT_GT(stars->UvRect().x, drift);
}

TEST_F(DecorationPlacement, TheBillboardsLabelsHideUnderTheIntroThenFollowTheSign) {
    Home();
    Tap("HomeCanvas/Menu/StartButton");
    ASSERT_GT(game.StepUntilScene("MainScene", 3000), 0);
    Seconds(1.5);
    engine::GameObject* anchor = Find("World/NativeAdBillboard/NativeAdWorld/Labels/Anchor");
    ASSERT_NE(anchor, nullptr);
    ASSERT_TRUE(anchor->ActiveInHierarchy()) << "the billboard holds its ad";
    auto* group = anchor->GetComponent<engine::OpacityGroup>();
    // The anchor stays active while the labels are hidden, so the group's alpha tells whether they
    // can be seen, not the active state.
    EXPECT_EQ(group->Alpha(), 0.0f) << "the intro is drawn over the world";
    Tap("DialogueCanvas/Popup/Box/SkipButton");
    Tap("GameCanvas/Tutorial/Window/OkButton");
    // The labels are expected back only once play has begun, after both the intro and the
    // how-to-play window are closed.
    ASSERT_TRUE(game.StepUntil([] { return GamePlayManager::Instance->GamePlayState() == GamePlayState::InGamePlay; }, 300));
    EXPECT_EQ(group->Alpha(), 1.0f);
    // Walk towards the sign: the labels keep to it on screen as the camera follows the figure.
    Play({{"action", "key"}, {"key", "D"}, {"duration", 2.5}});
    Seconds(2.5);
    // Both positions are read with no step in between, so they belong to the same frame. The
    // sign's world position is projected through the main camera to be comparable with the labels'
    // place on screen.
    const engine::Vector3 sign =
        engine::Camera::Main()->WorldToScreenPoint(Find("World/NativeAdBillboard/NativeAdWorld")->GetTransform().Position());
    const engine::Vector2 labels = anchor->GetComponent<engine::RectTransform>()->ScreenCenter();
    EXPECT_NEAR(labels.x, sign.x, 8.0f);  // a frame of camera movement at most
    EXPECT_NEAR(labels.y, sign.y, 8.0f);
}

}  // namespace
