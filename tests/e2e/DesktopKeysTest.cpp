// Desktop keys through scripted key actions: Enter or Space advances the dialogue and presses the
// default button of the panel shown; Esc opens and closes the options panel; on the home menu
// Enter starts a game.
#include <string>

#include "engine/data/AssetCache.h"
#include "engine/data/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/e2e/GameScenePlay.h"
#include "tests/game/support/GameHarness.h"

namespace {

using json = nlohmann::json;

// Lookups go by path anew at every call, so a panel that is missing reads as not shown and a
// missing sentence as an empty string.
class DesktopKeys : public e2e_testing::GameScenePlay {
protected:
    DesktopKeys() : GameScenePlay("desktop-keys") {}

    engine::GameObject* Find(const std::string& path) { return game_testing::FindLoaded(path); }
    bool Shown(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    // The press is queued on the real clock, since a panel may hold the game's time. The wait
    // after it runs the frames that act on the key, so a caller can check the result at once.
    void Key(const char* key) {
        Play(json::array({{{"at", 0.0}, {"clock", "real"}, {"action", "key"}, {"key", key}}}), true);
        Seconds(0.1);
    }
    std::string Sentence() {
        engine::GameObject* o = Find("DialogueCanvas/Popup/Box/Sentence");
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "";
    }
};

TEST_F(DesktopKeys, SpaceCompletesTheSentenceThenEnterMovesOn) {
    ASSERT_TRUE(StepUntil([&] { return Sentence().size() > 3; }, 600)) << "the intro types";
    Key("Space");
    const std::string whole = Sentence();
    // Were the sentence still being typed, it would grow during this half second and the
    // comparison would fail.
    Seconds(0.5);
    EXPECT_EQ(Sentence(), whole) << "the first key completes the sentence being typed";
    // The key was sent once just over 3 characters had shown, so more than 20 means it filled in
    // the rest.
    EXPECT_GT(whole.size(), 20u);
    Key("Return");
    // The next sentence may be only partly typed by now, so whole strings would differ even if the
    // same one had started again; the first three characters tell them apart.
    EXPECT_NE(Sentence().substr(0, 3), whole.substr(0, 3)) << "the second moves on to the next sentence";
}

TEST_F(DesktopKeys, EnterPressesOkAndEscOpensAndClosesTheOptions) {
    Seconds(0.3);
    Play(json::parse(R"([{"at": 0.05, "action": "tap", "target": "DialogueCanvas/Popup/Box/SkipButton"}])"));
    ASSERT_TRUE(StepUntil([&] { return Shown("GameCanvas/Tutorial/Window/OkButton"); }, 120));
    Seconds(0.5);
    Key("Return");
    ASSERT_TRUE(StepUntil([&] { return State() == GamePlayState::InGamePlay; }, 300)) << "Enter pressed OK";

    Key("Escape");
    Seconds(0.5);
    ASSERT_TRUE(Shown("GameCanvas/Options/Window")) << "Esc opens the options";
    Key("Escape");
    Seconds(0.5);
    // The check is on the panel's root: with it inactive, the window below it cannot be shown
    // either.
    EXPECT_FALSE(Shown("GameCanvas/Options")) << "and closes them";

    Key("Escape");
    Seconds(0.5);
    ASSERT_TRUE(Shown("GameCanvas/Options/Window"));
    Key("Space");
    Seconds(0.5);
    EXPECT_FALSE(Shown("GameCanvas/Options")) << "Space presses Close, the panel's default";
}

TEST_F(DesktopKeys, EnterOrSpaceDoNothingInPlayWithNoPanelShown) {
    StartPlay();
    Key("Return");
    Key("Space");
    Seconds(0.5);
    EXPECT_EQ(State(), GamePlayState::InGamePlay);
    EXPECT_FALSE(Shown("GameCanvas/Options"));
}

TEST_F(DesktopKeys, EscClosesAnAdShownOverThePlayAndOpensNothingElse) {
    StartPlay();
    engine::GameObject* prefab = engine::AssetCache::Current().Load("prefabs/ads/FullScreenAd.json").prefab;
    ASSERT_NE(prefab, nullptr);
    // Built straight from its prefab, the ad needs no ad request to appear.
    engine::Instantiate(*prefab);
    Seconds(0.05);
    auto* close = Find("AdOverlay/Close")->GetComponent<engine::Button>();
    ASSERT_NE(close, nullptr);
    int closed = 0;
    close->onClick.AddListener([&] { ++closed; });
    Key("Escape");
    EXPECT_EQ(closed, 1);
    Seconds(0.5);
    // Had the same press also reached the options, their panel would be up after this wait.
    EXPECT_FALSE(Shown("GameCanvas/Options")) << "one press, one button";
}

TEST(DesktopKeysHome, EnterOnTheHomeMenuStartsAGame) {
    game_testing::DataFolder data("desktop-keys-home");
    game_testing::GameLaunch launch(data);
    ASSERT_GE(launch.StepUntilScene("HomeScene", 60 * 30), 0);
    // The condition is never true, so this simply runs 60 frames to let the menu settle.
    launch.StepUntil([] { return false; }, 60);
    // Times given to LoadString directly are absolute, so the key is set 0.1 s after the present
    // real time.
    const double now = engine::Time::RealtimeAsDouble();
    engine::ScriptedInput::LoadString(
        json::array({{{"at", now + 0.1}, {"clock", "real"}, {"action", "key"}, {"key", "Return"}}}).dump());
    // A negative result means the scene did not come within the 600 frames.
    EXPECT_GE(launch.StepUntilScene("MainScene", 60 * 10), 0);
}

}  // namespace
