/*
 * Brings the game scene's interface root to life and passes requests on to its panels and
 * confetti. Awake applies the singleton rule, Start then deals with the banner and connectivity,
 * and later calls go through uiHandlerObserver or confettiUi. Other panels reach this root through
 * Instance, so that slot has to be filled before their buttons are used.
 */
#include "game/screens/GamePlayUIController.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/endings/GameSounds.h"
#include "game/flow/GameConfig.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/SingletonRule.h"
#include "game/services/CheckInternet.h"
#include "game/services/GX_AdManager.h"

namespace {
constexpr int kTweenCapacity = 500;
constexpr int kSequenceCapacity = 125;

// A panel reference left unset ends in a logged error naming the panel instead of a call through
// null.
template <class Panel>
void Open(const engine::Ref<Panel>& panel, const char* name) {
    if (panel)
        panel->TurnOn();
    else
        engine::Debug::LogError(std::string("GamePlayUIController: the ") + name + " panel is not set");
}
}  // namespace

void UiHandlerObserver::OptionUiOpen() { Open(optionUIHandler, "options"); }

void UiHandlerObserver::TutorialUiOpen() { Open(tutorialUIHandler, "how-to-play"); }

void ConfettiUi::ConfettiWinGamePlay(int _amount) {
    for (int i = 0; i < _amount; ++i) {
        // _amount counts slots, not playable groups: with 3 slots, the second unset, and _amount
        // 5, slots 0 and 2 play and the loop returns at i = 3. Zero or a negative amount plays
        // nothing.
        if (i >= static_cast<int>(confetties.size())) return;
        if (!confetties[i]) continue;
        for (engine::ParticleSystem* particles : confetties[i]->GetComponentsInChildren<engine::ParticleSystem>())
            particles->Play(false);
    }
}

void GamePlayUIController::Awake() {
    engine::Tweens::SetCapacity(kTweenCapacity, kSequenceCapacity);
    // A panel can freeze time and have its scene left without TurnOff, so the scale is set running
    // again here.
    engine::Time::SetTimeScale(1);
    SingletonRule::Apply(*this, Instance, isKeptAcrossScenes);
    // Has to follow Apply, because it takes whichever root Instance holds at that point.
    uiHandlerObserver.gamePlay = engine::Ref<GamePlayUIController>(Instance.Get());
}

void GamePlayUIController::Start() {
    if (GX_AdManager::Instance) GX_AdManager::Instance->HideBanner();
    CheckInternet::SimpleHandler();
}

void GamePlayUIController::OptionUiOpen() {
    uiHandlerObserver.OptionUiOpen();
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
}

void GamePlayUIController::PlayConfetti(int _amount) { confettiUi.ConfettiWinGamePlay(_amount); }

void GamePlayUIController::OnMoneyChange(double newMoneyValue) {
    if (!moneyTxt) return;
    moneyTxt->SetText(Lumeno::GameUtility::SimpleText(newMoneyValue, 1));
    engine::Transform& label = moneyTxt->GetTransform();
    engine::Tweens::Complete(label, false);
    engine::Tweens::Scale(label, 1.3f, 0.1f).OnComplete([&label] { label.SetLocalScale({1, 1, 1}); });
}
