#include "game/screens/SplashCanvasController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "game/foundation/SingletonRule.h"

namespace {
constexpr float kReachTolerance = 1e-6f;
}

void SplashCanvasController::Awake() { SingletonRule::Apply(*this, Instance, isKeptAcrossScenes); }

engine::Routine SplashCanvasController::StartLoading() {
    if (loadingHolder) loadingHolder->SetActive(true);
    currentProgress = 0;
    maxProgress = 0;
    fillWidth = imgLoadingFill ? imgLoadingFill->GetComponent<engine::RectTransform>()->Size().x : 0;
    const float iconY = _iconRect ? _iconRect->anchoredPosition.y : 0;
    if (imgLoadingFill) imgLoadingFill->SetFillAmount(0);
    isCanvasLoadDone = false;
    while (true) {
        if (currentProgress >= 1.0f) {
            isCanvasLoadDone = true;
            co_await engine::WaitEndOfFrame{};
            if (loadingHolder) loadingHolder->SetActive(false);
            co_return;
        }
        // A ceiling lowered below the progress holds the bar where it is.
        if (!(currentProgress > maxProgress)) {
            float next = currentProgress + engine::Time::DeltaTime() * loadingFakeSpeed;
            // Frame deltas summed in floats fall a hair short of a whole: within a millionth, the
            // ceiling counts as reached, so a full bar takes 0.2 s at speed 5, not a frame more.
            if (next >= maxProgress - kReachTolerance) next = maxProgress;
            currentProgress = engine::Mathf::Clamp(next, 0.0f, maxProgress);
            if (imgLoadingFill) imgLoadingFill->SetFillAmount(currentProgress);
            if (_iconRect) _iconRect->SetAnchoredPosition({fillWidth * currentProgress, iconY});
        }
        co_await engine::WaitEndOfFrame{};
    }
}

void SplashCanvasController::SetProgress(float value) {
    if (imgLoadingFill) imgLoadingFill->SetFillAmount(value);
}

void SplashCanvasController::FixBackGround() {
    if (!backGround || !canvas) return;
    engine::Vector2 old = backGround->Size();
    float canvasHeight = canvas->Size().y;
    if (old.y == 0) return;
    backGround->SetSizeDelta({canvasHeight * old.x / old.y, canvasHeight});
    backGround->SetAnchoredPosition({0, 0});
}
