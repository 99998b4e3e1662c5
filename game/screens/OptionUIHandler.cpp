/*
 * Blocks native ads one frame after the panel opens, and lifts the block when the player closes it
 * or moves on to the how-to-play panel.
 */
#include "game/screens/OptionUIHandler.h"

#include "engine/routine/Waits.h"
#include "game/endings/GameSounds.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/screens/GamePlayUIController.h"
#include "game/services/GX_AdManager.h"
#include "game/services/NativeAdObject.h"

engine::Routine OptionUIHandler::OnTurnOn(std::any) {
    co_await engine::WaitNextFrame{};
    NativeAdObject::OnBlockNative->Invoke(true);
}

void OptionUIHandler::HomeSceneBtnClick() {
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
    if (GX_AdManager::Instance) GX_AdManager::Instance->HideMrec();
    if (GameManager::Instance) GameManager::Instance->LoadScene("HomeScene");
}

void OptionUIHandler::HowToPlayBtnClick() {
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
    NativeAdObject::OnBlockNative->Invoke(false);
    // The how-to-play panel sends its own ad block and freezes time a frame later, so both land
    // after the unblock above and after TurnOff below has given back any time this panel held.
    GamePlayUIController::Instance->uiHandlerObserver.TutorialUiOpen();
    TurnOff();
}

void OptionUIHandler::CloseBtnClick() {
    NativeAdObject::OnBlockNative->Invoke(false);
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
    TurnOff();
}
