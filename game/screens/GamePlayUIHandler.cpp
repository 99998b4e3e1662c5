#include "game/screens/GamePlayUIHandler.h"

#include "engine/routine/Waits.h"
#include "game/screens/TutorialUIHandler.h"

#if __has_include("game/foundation/EventManager.h")
#include "game/foundation/EventManager.h"
#define GAME_HAS_EVENT_MANAGER 1
#endif

void GamePlayUIHandler::OnEnable() {
#ifdef GAME_HAS_EVENT_MANAGER
    EventManager::OnCollectRadar->Add(this, &GamePlayUIHandler::OnCollectRadar);
#endif
    TutorialUIHandler::OnShowTutorial->Add(this, &GamePlayUIHandler::OnShowTutorial);
}

void GamePlayUIHandler::OnDisable() {
#ifdef GAME_HAS_EVENT_MANAGER
    EventManager::OnCollectRadar->Remove(this, &GamePlayUIHandler::OnCollectRadar);
#endif
    TutorialUIHandler::OnShowTutorial->Remove(this, &GamePlayUIHandler::OnShowTutorial);
}

engine::Routine GamePlayUIHandler::OnTurnOn(std::any) { co_await engine::WaitNextFrame{}; }

void GamePlayUIHandler::OnCollectRadar() {
    if (radarBtn) radarBtn->SetActive(true);
}

void GamePlayUIHandler::OnShowTutorial(bool _isShow) {
    if (bg) bg->SetActive(_isShow);
}
