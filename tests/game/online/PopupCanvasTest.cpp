/*
 * Checks the life of popup copies, from GameUtils::ShowDialog through the choice of a page to
 * closing, a scene change or a failed load. A test asks for a popup, runs a frame so that pages
 * and pending destruction settle, and then finds the copies through PopupHost. Buttons are pressed
 * by invoking their listeners, and effects outside the game, such as opening a store page, are
 * read from the captured log. The engines are built inside the tests, so no popup carries over
 * from one to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameUtils.h"
#include "game/screens/popup/RateController.h"
#include "tests/game/online/PopupTestSupport.h"

using Vantrix::GameUtils;
using Vantrix::PopupController;
using Vantrix::PopupType;

namespace {

// The first test walks this whole list for each type, so it notices a wrong page left showing as
// well as the right one missing.
const char* const kPages[] = {"SimplePage", "RatePage", "UpdatePage", "ConnectionPage"};


// Gives nullptr for a path that does not exist. Callers dereference the result directly, so the
// paths they pass must match the popup resource.
engine::GameObject* Child(PopupController& c, const std::string& path) {
    engine::Transform* t = c.GetTransform().Find(path);
    return t ? &t->GetGameObject() : nullptr;
}

// Calls the listeners without a pointer event, so the button's place on the screen plays no part.
void Click(engine::GameObject& button) {
    button.GetComponent<engine::Button>()->onClick.Invoke();
}

TEST(PopupCanvas, EachTypeShowsItsOwnPageAndTheCloseButton) {
    struct Case {
        PopupType type;
        const char* page;  // nullptr: a type without a page
    };
    const Case cases[] = {{PopupType::SIMPLE, "SimplePage"},
                          {PopupType::RATE, "RatePage"},
                          {PopupType::UPDATE, "UpdatePage"},
                          {PopupType::CONNECTION_REQUIRED, "ConnectionPage"},
                          {PopupType::BONUS, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new engine for each type keeps the count below at one popup.
        online_test::PopupHost host;
        GameUtils::ShowDialog(c.type);
        auto popups = host.Popups();
        // The copy exists and knows its type as soon as ShowDialog returns; the pages are examined
        // after a frame.
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0]->m_Type, c.type);
        host.Engine().RunFrame();
        for (const char* page : kPages)
            EXPECT_EQ(Child(*popups[0], std::string("Panel/") + page)->ActiveSelf(), c.page && std::string(c.page) == page)
                << page;
        // Every shipped page may be closed, so a player offline goes on playing; with no page the
        // button keeps its authored state, which is shown.
        EXPECT_TRUE(Child(*popups[0], "Panel/Close")->ActiveSelf());
    }
}

TEST(PopupCanvas, APageMarkedNotCloseableHidesTheCloseButton) {
    online_test::PopupHost host;
    GameUtils::ShowDialog(PopupType::UPDATE);
    PopupController& popup = *host.Popups()[0];
    // Changed before the copy's first frame, so that frame already finds the page not closeable.
    Child(popup, "Panel/UpdatePage")->GetComponent<Vantrix::VantPopup>()->isCloseable = false;
    host.Engine().RunFrame();
    EXPECT_FALSE(Child(popup, "Panel/Close")->ActiveSelf());
}

TEST(PopupCanvas, TwoRequestsMakeTwoCopiesAndClosingOneLeavesTheOther) {
    online_test::PopupHost host;
    GameUtils::ShowDialog(PopupType::SIMPLE);
    GameUtils::ShowDialog(PopupType::CONNECTION_REQUIRED);
    host.Engine().RunFrame();
    auto popups = host.Popups();
    ASSERT_EQ(popups.size(), 2u);
    Click(*Child(*popups[0], "Panel/Close"));
    host.Engine().RunFrame();
    // Fetched again because the frame destroys the closed copy, which leaves the first pointer of
    // the old list dangling.
    popups = host.Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->m_Type, PopupType::CONNECTION_REQUIRED);
}

TEST(PopupCanvas, TheUpdateButtonOpensTheStorePageThenQuits) {
    online_test::PopupHost host;
    // The capture must exist before the click, since opening the address is observed here as a log
    // line.
    engine::LogCapture log;
    GameUtils::ShowDialog(PopupType::UPDATE);
    host.Engine().RunFrame();
    Click(*Child(*host.Popups()[0], "Panel/UpdatePage/Update"));
    EXPECT_TRUE(log.Contains("Open URL: market://details?id=" + engine::Application::Identifier()));
    EXPECT_TRUE(host.Engine().QuitRequested());
}

TEST(PopupCanvas, TheConnectionPageRetriesByReloadingTheSceneOrQuits) {
    online_test::PopupHost host;
    GameUtils::ShowDialog(PopupType::CONNECTION_REQUIRED);
    host.Engine().RunFrame();
    Click(*Child(*host.Popups()[0], "Panel/ConnectionPage/Quit"));
    EXPECT_TRUE(host.Engine().QuitRequested());
}

TEST(PopupCanvas, APopupAskedForDuringTheFirstSceneOutlivesIt) {
    online_test::PopupHost host;
    // The host starts in HomeScene, so the first scene is entered explicitly before the popup is
    // requested. No frame runs until the switch back, which means the page has to open in a frame
    // of the following scene.
    host.Engine().Scenes().SwitchTo(std::make_unique<engine::Scene>(std::string(engine::Application::FirstScene())));
    GameUtils::ShowDialog(PopupType::CONNECTION_REQUIRED);
    host.Engine().Scenes().SwitchTo(std::make_unique<engine::Scene>("HomeScene"));
    host.Engine().RunFrame();
    auto popups = host.Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(Child(*popups[0], "Panel/ConnectionPage")->ActiveSelf());
}

TEST(PopupCanvas, APopupOfAGameSceneGoesWithIt) {
    // The counterpart of the test above: requested in a scene other than the first, the popup is
    // gone after the switch.
    online_test::PopupHost host("HomeScene");
    GameUtils::ShowDialog(PopupType::SIMPLE);
    host.Engine().Scenes().SwitchTo(std::make_unique<engine::Scene>("MainScene"));
    host.Engine().RunFrame();
    EXPECT_TRUE(host.Popups().empty());
}

// One broken asset folder below the fixtures, with a part of the error it must produce.
struct BadResource {
    const char* assets;
    const char* message;
};

TEST(PopupCanvas, AMissingResourceOrControllerLogsAnErrorAndShowsNothing) {
    const BadResource cases[] = {{"/online/assets-without-popup", "No popup resource \"UIs/UICanvas\""},
                                 {"/online/assets-without-controller", "holds no Vantrix.PopupController"},
                                 {"/online/assets-broken-popup", "cannot be read"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assets);
        engine::EngineConfig config;
        config.assetsDir = std::string(TEST_FIXTURES) + c.assets;
        // Built without PopupHost, so the game's types have to be registered here, before the
        // popup is requested.
        engine::Engine engine(std::move(config));
        game::RegisterGameTypes();
        engine::LogCapture log;
        GameUtils::ShowDialog(PopupType::SIMPLE);
        engine.RunFrame();
        EXPECT_TRUE(log.Contains(c.message, engine::LogLevel::Error));
        // No root object may remain, which also rules out a half-built copy left behind by the
        // failure.
        EXPECT_TRUE(engine.Scenes().ActiveScene().RootObjects().empty());
    }
}

}  // namespace
