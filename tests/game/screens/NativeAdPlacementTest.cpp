// The native ad views as the scenes place them: reached by playing from the first scene through the
// home menu, the ending list, the intro, the how-to-play and options panels, with local networks
// that fill every native request.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GamePlayManager.h"
#include "game/services/NativeAdObject.h"
#include "game/services/NativeAdObject1.h"
#include "game/services/NativeAdWorldObject.h"
#include "tests/game/support/GameHarness.h"

using game_testing::DataFolder;
using game_testing::GameLaunch;

namespace {

engine::GameObject* Find(const std::string& path) { return game_testing::FindLoaded(path); }

template <class T>
T* Get(const std::string& path) {
    engine::GameObject* g = Find(path);
    return g ? g->GetComponent<T>() : nullptr;
}

// A view shows an ad: it holds one and is on screen.
template <class View>
bool Showing(const View* view) {
    return view && view->HasAd() && view->GetGameObject().ActiveInHierarchy();
}

// A blocked view's blocker catches touches over it.
bool Blocked(const NativeAdObject& view) {
    return view.GetGameObject().GetTransform().Find("Block")->GetGameObject().GetComponent<engine::Image>()->raycastTarget;
}

class NativeAdPlacement : public ::testing::Test {
protected:
    NativeAdPlacement() : data("native-placement"), game(data, TEST_FIXTURES "/services/quick.json") {}

    void Seconds(double s) { game.Seconds(s); }
    // A tap on the real clock (panels freeze the game), then time for its effect and the fades.
    void Tap(const std::string& target) {
        ASSERT_NE(Find(target), nullptr) << target;
        game_testing::TapSoon(target);
        Seconds(0.6);
    }
    void Home() {
        ASSERT_GT(game.StepUntilScene("HomeScene", 3000), 0);
        Seconds(1.5);  // the loading overlay fades out
    }
    // From the home menu to the clock running: start, skip the intro, close the first how-to-play.
    void Play() {
        Tap("HomeCanvas/Menu/StartButton");
        ASSERT_GT(game.StepUntilScene("MainScene", 3000), 0);
        Seconds(1.5);
        hud = Get<NativeAdObject>("GameCanvas/Hud/NativeCard");
        ASSERT_TRUE(Showing(hud)) << "the overlay's card shows under the intro";
        Tap("DialogueCanvas/Popup/Box/SkipButton");
        ASSERT_TRUE(Find("GameCanvas/Tutorial")->ActiveSelf()) << "the first game's how-to-play";
        EXPECT_TRUE(Blocked(*hud)) << "the how-to-play panel covers the overlay's card";
        Tap("GameCanvas/Tutorial/Window/OkButton");
        ASSERT_TRUE(game.StepUntil([] { return GamePlayManager::Instance->GamePlayState() == GamePlayState::InGamePlay; }, 300));
        EXPECT_FALSE(Blocked(*hud));
    }
    std::vector<nlohmann::json> NativeImpressions() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(data.File("analytics.jsonl"));
        for (std::string line; std::getline(in, line);) {
            auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.value("name", "") == "ad_impression" &&
                event["parameters"].value("ad_format", "") == "NativeAd")
                out.push_back(event);
        }
        return out;
    }

    DataFolder data;
    GameLaunch game;
    engine::LogCapture log;
    NativeAdObject* hud = nullptr;
};

TEST_F(NativeAdPlacement, EveryScreenThatHoldsAViewShowsANativeAdAndCountsItsImpression) {
    Home();
    EXPECT_TRUE(Showing(Get<NativeAdObject>("HomeCanvas/Menu/NativeCard")));
    EXPECT_FALSE(Get<engine::Text>("HomeCanvas/Menu/NativeCard/Headline")->GetText().empty()) << "filled";
    Tap("HomeCanvas/Menu/EndingsButton");
    EXPECT_TRUE(Showing(Get<NativeAdObject>("HomeCanvas/EndingList/NativeStrip")));
    Tap("HomeCanvas/EndingList/CloseButton");
    Play();
    Tap("GameCanvas/Hud/OptionsButton");
    auto* options = Get<NativeAdObject1>("GameCanvas/Options/NativeCard");
    ASSERT_TRUE(game.StepUntil([&] { return Showing(options); }, 180)) << "the options card asks when the panel opens";
    Tap("GameCanvas/Options/Window/CloseButton");
    auto* billboard = Find("World/NativeAdBillboard/NativeAdWorld")->GetComponent<NativeAdWorldObject>();
    EXPECT_TRUE(Showing(billboard));
    // Home card, ending-list strip, overlay card, options card and billboard: one impression each at
    // least (the billboard refreshes while it stays up).
    EXPECT_GE(NativeImpressions().size(), 5u);
    EXPECT_GE(log.Count("Reqest Native Ads"), 5);
    EXPECT_FALSE(log.Contains("Object is destroy"));
}

TEST_F(NativeAdPlacement, ThePanelsThatCoverTheOverlaysCardBlockItUntilTheyClose) {
    Home();
    Play();
    const engine::Vector2 centre = hud->GetComponent<engine::RectTransform>()->ScreenCenter();
    Tap("GameCanvas/Hud/OptionsButton");
    EXPECT_TRUE(Blocked(*hud));
    auto hits = engine::EventSystem::Current().PointerCast(centre);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->GetTransform().Parent()->GetGameObject().name, "Options")
        << "a touch over the card lands on the options panel";
    Tap("GameCanvas/Options/Window/HowToPlayButton");
    EXPECT_TRUE(Find("GameCanvas/Tutorial")->ActiveSelf());
    EXPECT_TRUE(Blocked(*hud)) << "blocked again under the how-to-play panel";
    Tap("GameCanvas/Tutorial/Window/OkButton");
    EXPECT_FALSE(Blocked(*hud));
    Tap("GameCanvas/Hud/OptionsButton");
    Tap("GameCanvas/Options/Window/CloseButton");
    EXPECT_FALSE(Blocked(*hud));
    EXPECT_TRUE(Showing(hud));
}

TEST_F(NativeAdPlacement, TheWatchPopupBlocksTheEndingListsStripAndItsCloseUnblocksIt) {
    engine::SaveStore::Save("UnlockedEndings", std::vector<std::string>{"NormalEnd"});  // an earlier game's
    Home();
    Tap("HomeCanvas/Menu/EndingsButton");
    auto* strip = Get<NativeAdObject>("HomeCanvas/EndingList/NativeStrip");
    ASSERT_TRUE(Showing(strip));
    EXPECT_FALSE(Blocked(*strip));
    Tap("HomeCanvas/EndingList/Page1/Card_NormalEnd/Picture");
    ASSERT_TRUE(Find("HomeCanvas/EndingList/WatchPopup")->ActiveSelf());
    EXPECT_TRUE(Blocked(*strip));
    EXPECT_FALSE(Blocked(*Get<NativeAdObject>("HomeCanvas/Menu/NativeCard")))
        << "the menu's card went with the menu and heard nothing";
    Tap("HomeCanvas/EndingList/WatchPopup/Window/CloseButton");
    EXPECT_FALSE(Blocked(*strip));
}

}  // namespace
