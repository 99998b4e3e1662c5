/*
 * Exercises the star rating page: how taps light the row, and where submitting leads for a low or
 * a high rating. The fixture opens a rating popup and keeps plain pointers to it and its
 * controller; Tap and Submit go through the real buttons, and Lit reads the row back as text. Once
 * a popup has been submitted those pointers are stale, so the tests that submit in a loop open a
 * new popup and fetch them again.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameUtils.h"
#include "game/screens/popup/RateController.h"
#include "tests/game/online/PopupTestSupport.h"

using Vantrix::GameUtils;
using Vantrix::PopupType;
using Vantrix::RateController;

namespace {

class RateDialog : public ::testing::Test {
protected:
    void SetUp() override {
        GameUtils::ShowDialog(PopupType::RATE);
        host.Engine().RunFrame();
        popup = host.Popups().at(0);
        dialog = popup->GetTransform().Find("Panel/RatePage")->GetGameObject().GetComponent<RateController>();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // dialog without checking it.
        ASSERT_NE(dialog, nullptr);
    }
    // Counts from 0, so Tap(2) lights three stars. An index beyond the row makes at() throw; the
    // tests for such indexes call the dialog directly.
    void Tap(int star) {
        auto* handler = dialog->m_RateItems.at(static_cast<size_t>(star)).Get();
        handler->GetGameObject().GetComponent<engine::Button>()->onClick.Invoke();
    }
    // Draws the row from left to right, so "***.." means stars 0 to 2 are lit. It also checks that
    // each star shows exactly one of its two sprites, the one that matches its state.
    std::string Lit() const {
        std::string s;
        for (auto& item : dialog->m_RateItems) {
            const bool on = item->IsEnable();
            EXPECT_EQ(item->m_EnableSprite->ActiveSelf(), on);
            EXPECT_NE(item->m_DisableSprite->ActiveSelf(), on);
            s += on ? '*' : '.';
        }
        return s;
    }
    void Submit() {
        popup->GetTransform().Find("Panel/RatePage/Submit")->GetGameObject().GetComponent<engine::Button>()->onClick.Invoke();
    }

    online_test::PopupHost host;
    Vantrix::PopupController* popup = nullptr;
    RateController* dialog = nullptr;
};

TEST_F(RateDialog, TapsLightTheStarsUpToTheTappedOne) {
    struct Step {
        int tap;
        const char* lit;
    };
    // The steps share one dialog, so each starts from the row the one before left: star 1 after
    // star 2 shortens the row, and star 4 tapped twice stays lit instead of toggling.
    const Step steps[] = {{2, "***.."}, {1, "**..."}, {4, "*****"}, {4, "*****"}, {0, "*...."}, {3, "****."}};
    EXPECT_EQ(Lit(), ".....");
    for (const auto& s : steps) {
        Tap(s.tap);
        EXPECT_EQ(Lit(), s.lit) << "after tapping star " << s.tap;
    }
    for (size_t i = 0; i < dialog->m_RateItems.size(); ++i) EXPECT_EQ(dialog->m_RateItems[i]->m_Index, static_cast<int>(i));
}

TEST_F(RateDialog, ATapOutsideTheRowIsOnlyLogged) {
    engine::LogCapture log;
    Tap(2);
    // One index below the row, the first one past its five stars and one further out; no button
    // can send these.
    for (int index : {-1, 5, 9}) dialog->OnRateItemClick(index);
    EXPECT_EQ(Lit(), "***..");
    EXPECT_TRUE(log.Contains("Click on: 2"));
    EXPECT_TRUE(log.Contains("Click on: -1"));
    EXPECT_TRUE(log.Contains("Click on: 9"));
}

TEST_F(RateDialog, AMissingStarEndsTheTapWithAnErrorAndKeepsWhatWasLit) {
    engine::LogCapture log;
    // Lighting runs from the left, so a tap on star 3 lights 0 and 1, stops at the gap and does
    // not reach 3.
    dialog->m_RateItems[2] = nullptr;
    dialog->OnRateItemClick(3);
    EXPECT_TRUE(log.Contains("error: star 2 is missing"));
    EXPECT_TRUE(dialog->m_RateItems[0]->IsEnable());
    EXPECT_TRUE(dialog->m_RateItems[1]->IsEnable());
    EXPECT_FALSE(dialog->m_RateItems[3]->IsEnable());
}

TEST_F(RateDialog, SubmittingBelowFourStarsAsksForTheSimplePopup) {
    for (int stars : {0, 3}) {
        SCOPED_TRACE(stars);
        // Zero stars means submitting without a tap; three stars means tapping index 2.
        if (stars > 0) Tap(stars - 1);
        // A new capture in each round keeps lines from an earlier round out of the checks.
        engine::LogCapture log;
        Submit();
        host.Engine().RunFrame();
        auto popups = host.Popups();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0]->m_Type, PopupType::SIMPLE);
        EXPECT_FALSE(log.Contains("market://"));
        // The next round rates again on a fresh dialog.
        Vantrix::GameUtils::ShowDialog(PopupType::RATE);
        // No frame has run since the list was fetched, so this pointer to the simple popup is
        // still valid. After the next frame the new rating popup is the sole one left, which makes
        // at(0) the right one.
        popups[0]->OnClose();
        host.Engine().RunFrame();
        popup = host.Popups().at(0);
        dialog = popup->GetTransform().Find("Panel/RatePage")->GetGameObject().GetComponent<RateController>();
    }
}

TEST_F(RateDialog, SubmittingFourStarsOrMoreOpensTheStorePage) {
    // Four is the lowest rating that leads to the store; together with the three stars above it
    // pins the limit from both sides.
    for (int stars : {4, 5}) {
        SCOPED_TRACE(stars);
        Tap(stars - 1);
        engine::LogCapture log;
        Submit();
        host.Engine().RunFrame();
        EXPECT_TRUE(host.Popups().empty());
        EXPECT_TRUE(log.Contains("Open URL: market://details?id=" + engine::Application::Identifier()));
        // Unlike the update page, rating leaves the game running.
        EXPECT_FALSE(host.Engine().QuitRequested());
        Vantrix::GameUtils::ShowDialog(PopupType::RATE);
        host.Engine().RunFrame();
        popup = host.Popups().at(0);
        dialog = popup->GetTransform().Find("Panel/RatePage")->GetGameObject().GetComponent<RateController>();
    }
}

TEST_F(RateDialog, TheDialogStopsListeningWhenDestroyed) {
    auto* star = dialog->m_RateItems[0].Get();
    EXPECT_FALSE(star->OnRateClick.Empty());
    // Shows that there was a subscription to begin with; otherwise the check after the destruction
    // would prove nothing.
    engine::Object::Destroy(dialog);
    // The destruction takes effect in this frame. It removes just the controller component, so the
    // star is still there to be asked and clicked.
    host.Engine().RunFrame();
    EXPECT_TRUE(star->OnRateClick.Empty());
    star->OnClick();  // no subscriber: nothing happens
}

}  // namespace
