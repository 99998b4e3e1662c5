/*
 * Prepares the home scene and opens its two panels on request. Awake sets time running and applies
 * the singleton rule, and Start follows with the banner, the music and the connectivity check. The
 * menu's ending-list button comes back here through Instance, so the menu holds no reference to
 * the list.
 */
#include "game/screens/HomeSceneUIController.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/endings/GameSounds.h"
#include "game/flow/GameConfig.h"
#include "game/foundation/SingletonRule.h"
#include "game/screens/EndingListUIHandler.h"
#include "game/screens/HomeSceneSelectorUIHandler.h"
#include "game/services/CheckInternet.h"
#include "game/services/GX_AdManager.h"

void HomeSceneUIController::Awake() {
    // The options panel loads this scene without calling its own TurnOff, so a freeze it made
    // could otherwise still be in force.
    engine::Time::SetTimeScale(1);
    SingletonRule::Apply(*this, Instance, isKeptAcrossScenes);
}

void HomeSceneUIController::Start() {
    if (GX_AdManager::Instance) GX_AdManager::Instance->ShowBanner();
    GameSounds::PlayMusic(GameConfig::BGM_HOME);
    CheckInternet::SimpleHandler();
}

void HomeSceneUIController::HomeSelectUiOpen() {
    if (homeSceneSelectorUIHandler)
        homeSceneSelectorUIHandler->TurnOn();
    else
        engine::Debug::LogError("HomeSceneUIController: the home menu is not set");
}

void HomeSceneUIController::EndingListUiOpen() {
    if (endingListUIHandler)
        endingListUIHandler->TurnOn();
    else
        engine::Debug::LogError("HomeSceneUIController: the ending list is not set");
}
