// Nothing drawn above a panel or the play covers them: for the how-to-play panel, the options panel
// and the options button, no banner strip or control rectangle of a canvas drawn above theirs
// overlaps their window or buttons; the interstitial's close button stays clear of the options button.
#include <string>
#include <vector>

#include "engine/data/AssetCache.h"
#include "engine/data/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/e2e/GameScenePlay.h"
#include "tests/game/support/GameHarness.h"
#include "tests/game/support/ScreenCover.h"

namespace {

using json = nlohmann::json;
using game_testing::Cover;

// Compares screen rectangles instead of pixels: TakeCovers records what could lie on top, once,
// and ExpectUncovered then tests each shown control against that record. TakeCovers must therefore
// run first, and a cover keeps the rectangle it had at that moment for the rest of the test.
class PlayCoverage : public e2e_testing::GameScenePlay {
protected:
    PlayCoverage() : GameScenePlay("play-coverage") {}

    engine::GameObject* Find(const std::string& path) { return game_testing::FindLoaded(path); }
    // A missing object records a failure but does not stop the test; the caller goes on with an
    // empty rectangle.
    engine::Rect RectOf(const std::string& path) {
        engine::GameObject* o = Find(path);
        if (!o) ADD_FAILURE() << "no " << path;
        auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->ScreenRect() : engine::Rect{};
    }
    // Climbs from the object itself through its parents to the nearest root canvas, passing over
    // nested canvases; with no root canvas above, the order is 0.
    static int OrderOf(engine::GameObject& o) {
        for (engine::Transform* t = &o.GetTransform(); t; t = t->Parent())
            if (auto* canvas = t->GetGameObject().GetComponent<engine::Canvas>(); canvas && canvas->IsRootCanvas())
                return canvas->SortingOrder();
        return 0;
    }
    // The banner strip (built where the ad service would put it) and the on-screen controls.
    void TakeCovers() {
        engine::GameObject* prefab = engine::AssetCache::Current().Load("prefabs/ads/Banner.json").prefab;
        ASSERT_NE(prefab, nullptr);
        banner = &engine::Instantiate(*prefab);
        // 0.05 s comes to 3 frames (0.05 * 60 + 0.5, cut to a whole number), run before the
        // rectangles are read.
        Seconds(0.05);
        std::vector<Cover> found;
        game_testing::CollectCovers(*banner, found);
        for (auto& c : found) layered.push_back({c, OrderOf(*banner)});
        engine::GameObject* controls = Find("World/PlayerSet/Controls");
        ASSERT_NE(controls, nullptr);
        // Without this the banner's covers would be added a second time, under the controls'
        // order.
        found.clear();
        game_testing::CollectCovers(*controls, found);
        for (auto& c : found) layered.push_back({c, OrderOf(*controls)});
    }
    void ExpectUncovered(const std::string& path) {
        engine::GameObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        // Each panel has to be open when it is checked, so the test must first play the taps that
        // lead to it.
        ASSERT_TRUE(o->ActiveInHierarchy()) << path << " is not shown";
        const engine::Rect rect = RectOf(path);
        const int order = OrderOf(*o);
        for (const auto& [cover, coverOrder] : layered) {
            // Only a strictly higher order counts as above: against a panel of order 5, a cover of
            // order 5 is skipped and one of 6 is tested.
            if (coverOrder <= order) continue;
            EXPECT_FALSE(game_testing::Overlap(rect, cover.rect)) << cover.path << " covers " << path;
        }
    }

    engine::GameObject* banner = nullptr;
    std::vector<std::pair<Cover, int>> layered;
};

TEST_F(PlayCoverage, NoBannerOrControlCoversAPanelOrItsButtons) {
    TakeCovers();
    // With an empty list ExpectUncovered would compare nothing and pass.
    ASSERT_GE(layered.size(), 5u);
    Seconds(0.3);
    ExpectUncovered("DialogueCanvas/Popup/Box/SkipButton");
    Play(json::parse(R"([{"at": 0.05, "action": "tap", "target": "DialogueCanvas/Popup/Box/SkipButton"}])"));
    Seconds(0.5);
    for (const char* path : {"GameCanvas/Tutorial/Window", "GameCanvas/Tutorial/Window/OkButton"}) ExpectUncovered(path);
    // Timed on the real clock, since an open panel may hold the game's time and a tap due on the
    // game clock would then not come.
    Play(json::parse(R"([{"at": 0.1, "action": "tap", "target": "GameCanvas/Tutorial/Window/OkButton"}])"), true);
    ASSERT_TRUE(StepUntil([&] { return State() == GamePlayState::InGamePlay; }, 300));

    ExpectUncovered("GameCanvas/Hud/OptionsButton");
    Play(json::parse(R"([{"at": 0.1, "clock": "real", "action": "tap", "target": "GameCanvas/Hud/OptionsButton"}])"), true);
    Seconds(1);
    for (const char* path : {"GameCanvas/Options/Window", "GameCanvas/Options/Window/HowToPlayButton",
                             "GameCanvas/Options/Window/HomeButton", "GameCanvas/Options/Window/CloseButton"})
        ExpectUncovered(path);
}

TEST_F(PlayCoverage, TheInterstitialsCloseButtonIsNotOverTheOptionsButton) {
    engine::GameObject* prefab = engine::AssetCache::Current().Load("prefabs/ads/FullScreenAd.json").prefab;
    ASSERT_NE(prefab, nullptr);
    engine::Instantiate(*prefab);
    Seconds(0.05);
    // Sorting order plays no part here: any overlap fails, and RectOf reports either object if it
    // is missing.
    EXPECT_FALSE(game_testing::Overlap(RectOf("AdOverlay/Close"), RectOf("GameCanvas/Hud/OptionsButton")));
}

}  // namespace
