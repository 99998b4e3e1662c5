/*
 * Reacts to two events while enabled: a collected radar reveals radarBtn, and the tutorial's
 * showing flag switches bg on and off.
 */
#include "game/screens/GamePlayUIHandler.h"

#include "engine/routine/Waits.h"
#include "game/foundation/EventManager.h"
#include "game/screens/TutorialUIHandler.h"

// Each Add here has its matching Remove in OnDisable, so hiding and showing the overlay does not
// leave a handler subscribed twice.
void GamePlayUIHandler::OnEnable() {
    EventManager::OnCollectRadar->Add(this, &GamePlayUIHandler::OnCollectRadar);
    TutorialUIHandler::OnShowTutorial->Add(this, &GamePlayUIHandler::OnShowTutorial);
}

void GamePlayUIHandler::OnDisable() {
    EventManager::OnCollectRadar->Remove(this, &GamePlayUIHandler::OnCollectRadar);
    TutorialUIHandler::OnShowTutorial->Remove(this, &GamePlayUIHandler::OnShowTutorial);
}

engine::Routine GamePlayUIHandler::OnTurnOn(std::any) { co_await engine::WaitNextFrame{}; }

void GamePlayUIHandler::OnCollectRadar() {
    if (radarBtn) radarBtn->SetActive(true);
}

void GamePlayUIHandler::OnShowTutorial(bool _isShow) {
    if (bg) bg->SetActive(_isShow);
}
