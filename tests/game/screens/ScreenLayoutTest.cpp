// The screens keep their layout in windows of other shapes: on the home menu, in play and on the
// options panel every control (buttons, the slider, the joystick, the native ad cards and the
// banner) lies on screen and no two of them overlap, at 4:3, 16:9 and 21:9. On the ending list
// every card, its buttons and the arrows lie on screen and clear of the banner, on each page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/flow/GamePlayManager.h"
#include "game/screens/EndingCad.h"
#include "game/services/NativeAdObject.h"
#include "game/services/NativeAdObject1.h"
#include "tests/game/support/GameHarness.h"

using game_testing::DataFolder;
using game_testing::GameLaunch;

namespace {

struct Size {
    int width, height;
};

std::string Name(const Size& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

engine::GameObject* Find(const std::string& path) { return game_testing::FindLoaded(path); }

std::string PathOf(const engine::GameObject& g) {
    std::string path = g.name;
    for (engine::Transform* t = g.GetTransform().Parent(); t; t = t->Parent()) path = t->GetGameObject().name + "/" + path;
    return path;
}

struct Control {
    std::string path;
    engine::Rect rect;
};

template <class T>
void Collect(const std::string& under, std::vector<Control>& out) {
    engine::GameObject* root = Find(under);
    if (!root || !root->ActiveInHierarchy()) return;
    for (T* c : root->GetComponentsInChildren<T>(false))
        if (auto* rect = c->GetGameObject().template GetComponent<engine::RectTransform>())
            out.push_back({PathOf(c->GetGameObject()), rect->ScreenRect()});
}

void CollectControls(const std::string& under, std::vector<Control>& out) {
    Collect<engine::Button>(under, out);
    Collect<engine::Slider>(under, out);
    Collect<engine::Joystick>(under, out);
    Collect<NativeAdObject>(under, out);
    Collect<NativeAdObject1>(under, out);
}

// The banner is the ad service's own overlay, shown on the home menu and in play.
void AddBanner(std::vector<Control>& out) {
    if (engine::GameObject* strip = Find("AdBanner/Strip"); strip && strip->ActiveInHierarchy())
        out.push_back({"AdBanner/Strip", strip->GetComponent<engine::RectTransform>()->ScreenRect()});
}

// Touching edges are fine; a shared strip of more than half a pixel is an overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return w > 0.5f && h > 0.5f;
}

class ScreenLayout : public ::testing::TestWithParam<Size> {
protected:
    ScreenLayout() : data("screen-layout"), game(data, TEST_FIXTURES "/services/quick.json") {
        // Before the home and game scenes are built: their canvases choose their scaling at creation.
        engine::Renderer::Current().SetOutputSize(GetParam().width, GetParam().height);
    }

    void Seconds(double s) { game.Seconds(s); }
    void Tap(const std::string& target) {
        ASSERT_NE(Find(target), nullptr) << target;
        game_testing::TapSoon(target);
        Seconds(0.6);
    }
    void Check(const std::string& screen, const std::vector<Control>& controls, size_t atLeast) {
        SCOPED_TRACE(screen + " at " + Name(GetParam()));
        ASSERT_GE(controls.size(), atLeast);
        const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
        for (const Control& c : controls)
            EXPECT_TRUE(c.rect.x >= -0.5f && c.rect.y >= -0.5f && c.rect.xMax() <= w + 0.5f && c.rect.yMax() <= h + 0.5f)
                << c.path << " reaches off screen: " << c.rect.x << ", " << c.rect.y << ", " << c.rect.width << " x "
                << c.rect.height;
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(Overlap(controls[i].rect, controls[j].rect)) << controls[i].path << " overlaps " << controls[j].path;
    }

    DataFolder data;
    GameLaunch game;
};

TEST_P(ScreenLayout, EveryControlOfHomePlayAndOptionsLiesOnScreenAndNoTwoOverlap) {
    ASSERT_GT(game.StepUntilScene("HomeScene", 3000), 0);
    Seconds(1.5);
    ASSERT_TRUE(Find("HomeCanvas/Menu/NativeCard")->ActiveInHierarchy()) << "the menu's card has its ad";
    std::vector<Control> home;
    CollectControls("HomeCanvas/Menu", home);
    AddBanner(home);
    Check("home", home, 4);  // start, endings, the card and the banner

    Tap("HomeCanvas/Menu/StartButton");
    ASSERT_GT(game.StepUntilScene("MainScene", 3000), 0);
    Seconds(1.0);
    Tap("DialogueCanvas/Popup/Box/SkipButton");
    Tap("GameCanvas/Tutorial/Window/OkButton");
    ASSERT_TRUE(game.StepUntil([] { return GamePlayManager::Instance->GamePlayState() == GamePlayState::InGamePlay; }, 300));
    Seconds(0.5);
    std::vector<Control> play;
    CollectControls("GameCanvas/Hud", play);
    CollectControls("World/PlayerSet/Controls", play);
    AddBanner(play);
    Check("play", play, 5);  // options, the card, the joystick, attack and kiss

    Tap("GameCanvas/Hud/OptionsButton");
    std::vector<Control> options;
    CollectControls("GameCanvas/Options", options);
    AddBanner(options);
    Check("options", options, 5);  // volume, how to play, home, close, the card (and the banner)
}

TEST_P(ScreenLayout, EveryEndingCardAndArrowLiesOnScreenAboveTheBanner) {
    ASSERT_GT(game.StepUntilScene("HomeScene", 3000), 0);
    Seconds(1.5);
    Tap("HomeCanvas/Menu/EndingsButton");
    ASSERT_TRUE(Find("HomeCanvas/EndingList/Page1")->ActiveInHierarchy()) << "the list opened on its first page";
    std::vector<Control> banner;
    AddBanner(banner);
    ASSERT_EQ(banner.size(), 1u) << "the banner shows over the list";
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    for (const char* page : {"Page1", "Page2"}) {
        SCOPED_TRACE(std::string(page) + " at " + Name(GetParam()));
        ASSERT_TRUE(Find(std::string("HomeCanvas/EndingList/") + page)->ActiveInHierarchy());
        std::vector<Control> shown;
        Collect<EndingCad>("HomeCanvas/EndingList", shown);
        ASSERT_EQ(shown.size(), 6u) << "six cards a page";
        Collect<engine::Button>("HomeCanvas/EndingList", shown);  // the cards' buttons, the arrows, Close
        for (const Control& c : shown) {
            EXPECT_TRUE(c.rect.x >= -0.5f && c.rect.y >= -0.5f && c.rect.xMax() <= w + 0.5f && c.rect.yMax() <= h + 0.5f)
                << c.path << " reaches off screen";
            EXPECT_FALSE(Overlap(c.rect, banner.front().rect)) << c.path << " lies under the banner";
        }
        if (std::string(page) == "Page1") Tap("HomeCanvas/EndingList/RightArrow");
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenLayout,
                         ::testing::Values(Size{1024, 768}, Size{1280, 720}, Size{2560, 1080}),
                         [](const ::testing::TestParamInfo<Size>& info) { return "W" + Name(info.param); });

}  // namespace
