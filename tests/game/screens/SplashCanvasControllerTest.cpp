/*
 * Runs the splash screen's loading bar frame by frame on a real engine and checks the bar, its
 * icon and the done flag. Build makes the overlay, then StartRun starts the loading routine on a
 * separate host object. Starting resets both progress and ceiling to zero, so a test has to raise
 * the ceiling after StartRun. From there the bar climbs at 5 a second towards the ceiling, and the
 * run ends only once the bar is full.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/SplashCanvasController.h"

using engine::GameObject;

namespace {

struct Host : engine::Behaviour {};

// An overlay built in code: a holder, a 1000-unit bar and an optional icon riding it.
class SplashBar : public ::testing::Test {
protected:
    // Call this once per test, before StartRun. The fixture's raw pointers only refer to objects
    // made here and are not deleted by it.
    void Build(bool withIcon) {
        GameObject& root = GameObject::Create("Splash");
        root.AddComponent<engine::RectTransform>();
        splash = &root.AddComponent<SplashCanvasController>();
        GameObject& holder = GameObject::Create("Holder", &root.GetTransform());
        // The holder starts hidden and the fill starts full, so the first test can tell that
        // starting the run really changed both.
        holder.SetActive(false);
        GameObject& bar = GameObject::Create("Bar", &root.GetTransform());
        auto& barRect = bar.AddComponent<engine::RectTransform>();
        barRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The width of 1000 turns fill into icon position directly: a fill of 0.8 puts the icon at
        // x 800.
        barRect.SetSizeDelta({1000, 40});
        fill = &bar.AddComponent<engine::Image>();
        fill->fillAmount = 1;
        splash->imgLoadingFill = fill;
        splash->loadingHolder = &holder;
        if (withIcon) {
            GameObject& icon = GameObject::Create("Icon", &bar.GetTransform());
            iconRect = &icon.AddComponent<engine::RectTransform>();
            // Neither number comes from progress. The run must overwrite x, while y has to stay 7.
            iconRect->SetAnchoredPosition({-50, 7});
            splash->_iconRect = iconRect;
        }
        host = &GameObject::Create("Host").AddComponent<Host>();
    }
    void StartRun() { host->StartRoutine(splash->StartLoading()); }
    // Frames until the done flag is seen, or -1 within the limit.
    int FramesUntilDone(int limit) {
        // The flag is read after each frame, so the result counts the frames run, including the
        // one that set the flag.
        for (int i = 1; i <= limit; ++i) {
            engine.RunFrame();
            if (splash->isCanvasLoadDone) return i;
        }
        return -1;
    }

    engine::Engine engine;
    SplashCanvasController* splash = nullptr;
    engine::Image* fill = nullptr;
    engine::RectTransform* iconRect = nullptr;
    Host* host = nullptr;
};

// No frame is stepped here, so the reset has to happen inside StartRoutine itself, before the
// routine first waits.
TEST_F(SplashBar, StartShowsTheHolderAndBeginsEmpty) {
    Build(true);
    StartRun();
    EXPECT_TRUE(splash->loadingHolder->ActiveSelf());
    EXPECT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_EQ(splash->MaxProgress(), 0.0f);
    EXPECT_FALSE(splash->isCanvasLoadDone);
}

TEST_F(SplashBar, WithTheCeilingAtZeroTheRunNeverEnds) {
    Build(true);
    StartRun();
    // Ten seconds of frames, against the 0.2 s a full run needs.
    EXPECT_EQ(FramesUntilDone(600), -1);
    EXPECT_EQ(fill->FillAmount(), 0.0f);
}

TEST_F(SplashBar, FullCeilingFillsInAFifthOfASecondThenReportsThenHides) {
    Build(true);
    StartRun();
    splash->SetMaxProgress(1.0f);
    int full = -1;
    // Each frame adds 5/60, or 1/12, of the bar, so frame 12 fills it. If it never fills, full
    // stays -1 and the check below fails.
    for (int i = 1; i <= 30 && full < 0; ++i) {
        engine.RunFrame();
        if (splash->CurrentProgress() >= 1.0f) full = i;
    }
    EXPECT_EQ(full, 12);  // 0.2 s at 60 frames a second
    EXPECT_NEAR(engine::Time::GameTime(), 0.2f, 1e-5);
    EXPECT_FALSE(splash->isCanvasLoadDone);
    engine.RunFrame();
    EXPECT_TRUE(splash->isCanvasLoadDone);  // one frame after the bar is full
    EXPECT_TRUE(splash->loadingHolder->ActiveSelf());
    engine.RunFrame();
    EXPECT_FALSE(splash->loadingHolder->ActiveSelf());  // hidden one frame later
    EXPECT_FLOAT_EQ(iconRect->anchoredPosition.x, 1000.0f);
    EXPECT_FLOAT_EQ(iconRect->anchoredPosition.y, 7.0f);
}

TEST_F(SplashBar, RaisingTheCeilingFromEightTenthsFillsTheRestInFourHundredths) {
    Build(true);
    StartRun();
    splash->SetMaxProgress(0.8f);
    // At 1/12 a frame, 0.8 takes 9.6 frames. Twenty therefore leave the bar resting exactly on the
    // ceiling.
    engine.RunFrames(20);
    EXPECT_FLOAT_EQ(splash->CurrentProgress(), 0.8f);
    EXPECT_FLOAT_EQ(iconRect->anchoredPosition.x, 800.0f);
    splash->SetMaxProgress(1.0f);
    double start = engine::Time::GameTimeAsDouble();
    while (splash->CurrentProgress() < 1.0f) engine.RunFrame();
    // 0.2 of the bar at 5 a second is 0.04 s: three frames of 1/60 s.
    EXPECT_NEAR(engine::Time::GameTimeAsDouble() - start, 3.0 / 60.0, 1e-9);
}

TEST_F(SplashBar, EveryRunStartsEmptyWhateverThePreviousReached) {
    Build(true);
    StartRun();
    splash->SetMaxProgress(0.7f);
    engine.RunFrames(30);
    // The second start follows a bar resting at 0.7, and the checks come before any further frame.
    StartRun();
    EXPECT_EQ(splash->CurrentProgress(), 0.0f);
    EXPECT_EQ(splash->MaxProgress(), 0.0f);
    EXPECT_EQ(fill->FillAmount(), 0.0f);
}

TEST_F(SplashBar, WithoutAnIconTheBarRunsTheSame) {
    Build(false);
    StartRun();
    splash->SetMaxProgress(1.0f);
    // Twelve frames to fill and one more to report, the same count as with an icon.
    EXPECT_EQ(FramesUntilDone(30), 13);
}

TEST_F(SplashBar, AtTimeScaleZeroTheBarStandsStill) {
    Build(true);
    StartRun();
    splash->SetMaxProgress(1.0f);
    engine::Time::SetTimeScale(0);
    // One second of frames would fill the bar five times over if it ran on unscaled time.
    engine.RunFrames(60);
    EXPECT_EQ(splash->CurrentProgress(), 0.0f);
}

TEST_F(SplashBar, ALoweredCeilingHoldsTheBarWhereItIs) {
    Build(true);
    StartRun();
    splash->SetMaxProgress(0.5f);
    engine.RunFrames(10);
    // The bar reached 0.5 after six frames. A ceiling below the current progress must not pull it
    // back.
    splash->SetMaxProgress(0.2f);
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(splash->CurrentProgress(), 0.5f);
    splash->SetProgress(0.9f);  // the bar's look only
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.9f);
    EXPECT_FLOAT_EQ(splash->CurrentProgress(), 0.5f);
}

}  // namespace
