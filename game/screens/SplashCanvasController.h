#pragma once
// The full-screen loading overlay. Its bar does not measure anything: it fills at a fixed speed up
// to a ceiling that the caller raises as the real work advances, and reports when it is full.
#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class SplashCanvasController final : public engine::Behaviour {
public:
    static inline engine::StaticRef<SplashCanvasController> Instance;

    bool isKeptAcrossScenes = false;
    bool isCanvasLoadDone = false;
    float loadingFakeSpeed = 5.0f;
    engine::Ref<engine::Image> imgLoadingFill;
    engine::Ref<engine::RectTransform> _iconRect;
    engine::Ref<engine::GameObject> loadingHolder;
    engine::Ref<engine::RectTransform> backGround;
    engine::Ref<engine::RectTransform> canvas;

    // One run of the bar; the caller starts it on its own component and watches isCanvasLoadDone.
    engine::Routine StartLoading();
    void SetMaxProgress(float value) { maxProgress = value; }
    void SetProgress(float value);

    float CurrentProgress() const { return currentProgress; }
    float MaxProgress() const { return maxProgress; }

protected:
    void Awake() override;

private:
    void FixBackGround();

    float currentProgress = 0;
    float maxProgress = 0;
    float fillWidth = 0;
};
