#pragma once
// The interface root of the game scene: holds the options and how-to-play panels, opens the
// options panel, plays the confetti groups and owns the money text.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "game/screens/OptionUIHandler.h"
#include "game/screens/TutorialUIHandler.h"

class GamePlayUIController;

// The holder of the game scene's panels.
struct UiHandlerObserver {
    engine::Ref<GamePlayUIController> gamePlay;  // the root that made it; read by nothing
    engine::Ref<OptionUIHandler> optionUIHandler;
    engine::Ref<TutorialUIHandler> tutorialUIHandler;

    void OptionUiOpen();
    void TutorialUiOpen();
};

// The confetti groups, each an object of particle systems.
struct ConfettiUi {
    std::vector<engine::Ref<engine::GameObject>> confetties;

    // Plays the first _amount groups (every group once when there are fewer).
    void ConfettiWinGamePlay(int _amount);
};

class GamePlayUIController final : public engine::Behaviour {
public:
    static inline engine::StaticRef<GamePlayUIController> Instance;
    static inline engine::ProcessLocal<engine::Multicast<>> OnInterAdsPlay{engine::Multicast<>([] {})};

    bool isKeptAcrossScenes = false;
    UiHandlerObserver uiHandlerObserver;
    ConfettiUi confettiUi;
    bool rewardAdsReady = false;
    engine::Ref<engine::Text> moneyTxt;
    engine::Ref<engine::OpacityGroup> blackLoad;
    engine::Ref<engine::Camera> uiCamera;

    void OptionUiOpen();
    void PlayConfetti(int _amount);
    void OnAdsRewardNotReady() {}

protected:
    void Awake() override;
    void Start() override;

private:
    // The money pop; nothing subscribes it yet.
    void OnMoneyChange(double newMoneyValue);
};
