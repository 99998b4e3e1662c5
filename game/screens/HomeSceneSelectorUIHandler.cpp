/*
 * Handles the home menu's two buttons behind one lock, canClickBtn. Opening the ending list takes
 * the lock and fades the menu out, and the list's close event releases it. Starting a game checks
 * the lock but does not take it.
 */
#include "game/screens/HomeSceneSelectorUIHandler.h"

#include "engine/routine/Waits.h"
#include "game/endings/GameSounds.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"
#include "game/screens/EndingListUIHandler.h"
#include "game/screens/HomeSceneUIController.h"
#include "game/services/GX_AdManager.h"

// The subscription lasts only while the menu is enabled, so the menu must be active again when the
// close event is raised for the lock to open.
void HomeSceneSelectorUIHandler::OnEnable() {
    EndingListUIHandler::OnCloseEndingList->Add(this, &HomeSceneSelectorUIHandler::OnEndingListClosed);
}

void HomeSceneSelectorUIHandler::OnDisable() {
    EndingListUIHandler::OnCloseEndingList->Remove(this, &HomeSceneSelectorUIHandler::OnEndingListClosed);
}

void HomeSceneSelectorUIHandler::OnEndingListClosed() { canClickBtn = true; }

engine::Routine HomeSceneSelectorUIHandler::OnTurnOn(std::any) { co_await engine::WaitNextFrame{}; }

void HomeSceneSelectorUIHandler::StartButtonClick() {
    if (!canClickBtn) return;
    if (GX_AdManager::Instance) GX_AdManager::Instance->HideBanner();
    if (GameManager::Instance) GameManager::Instance->LoadScene("MainScene");
    GameSounds::PlayEffect(GameConfig::PLAY, 1.0f);
}

void HomeSceneSelectorUIHandler::EndingListBtnClick() {
    if (!canClickBtn) return;
    // Taken before the fade begins: the menu stays active until TurnOff's fade ends, and a second
    // tap in that time would open the list again.
    canClickBtn = false;
    HomeSceneUIController::Instance->EndingListUiOpen();
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
    TurnOff();
}
