/*
 * Takes one game from the intro to its ending. Start shows the first cut scene, GamePlayBegin
 * starts the clock, and the game ends when the clock runs out or GamePlaySuccess is called. Either
 * way the state becomes EndGame, the ending is shown and the routines are stopped.
 */
#include "game/flow/GamePlayManager.h"

#include "engine/core/Debug.h"
#include "engine/routine/Waits.h"
#include "engine/storage/SaveStore.h"
#include "game/endings/GameEndingManager.h"
#include "game/endings/GameSounds.h"
#include "game/endings/cutscenes/CutSceneManager.h"
#include "game/flow/GameConfig.h"
#include "game/foundation/SingletonRule.h"
#include "game/screens/GamePlayUIController.h"
#include "game/services/GX_AdManager.h"

namespace {
constexpr const char* kFirstGame = "FirstGame";
constexpr float kTick = 0.05f;
}  // namespace

void GamePlayManager::Awake() {
    SingletonRule::Apply(*this, Instance, isKeptAcrossScenes);
    // Gives the remaining time its full value before the clock routine starts.
    m_secondsLeft = gamePlayTime;
}

void GamePlayManager::Start() {
    GameEndingManager::Instance->ResetTrackingValue();
    CutSceneManager::Instance->ShowFirstCutScene();
    GameSounds::PlayMusic(GameConfig::PRESTART_CUTSCENE);
}

void GamePlayManager::GamePlayBegin() {
    // The intro's end and its skip both land here; one game runs one clock.
    if (m_HasBegun) return;
    m_HasBegun = true;
    StartRoutine(GamePlayTimer_IE());
    if (GX_AdManager::Instance) GX_AdManager::Instance->ShowBanner();
    GameSounds::PlayMusic(GameConfig::BGM_INGAME);
}

void GamePlayManager::GamePlaySuccess() {
    // A repeated call finds the state already at EndGame and returns, so the ending is not shown
    // again.
    if (gamePlayState == ::GamePlayState::EndGame) return;
    gamePlayState = ::GamePlayState::EndGame;
    ShowCutScene();
    // Stops the clock too, which would otherwise run down to zero and show a second ending.
    StopAllRoutines();
}

void GamePlayManager::ShowCutScene() { GameEndingManager::Instance->ShowCutScene(); }

engine::Routine GamePlayManager::GamePlayTimer_IE() {
    // A missing entry reads as true, the first game. False is stored before the tutorial opens, so
    // later games skip it.
    if (engine::SaveStore::Load(kFirstGame, true)) {
        engine::SaveStore::Save(kFirstGame, false);
        GamePlayUIController::Instance->uiHandlerObserver.tutorialUIHandler->TurnOn();
        co_await engine::WaitSeconds(0.3f);
    }
    const engine::WaitSeconds tick(kTick);
    // A reference to the member, so the countdown below updates the manager's own value.
    float& secondsLeft = m_secondsLeft;
    secondsLeft = gamePlayTime;
    OnUpdateCurrentGamePlayTime->Invoke(secondsLeft);
    // The state turns to InGamePlay only after this wait, so code that asks for play is refused
    // during the READY and GO! prompts.
    co_await ReadyTime_IE();
    gamePlayState = ::GamePlayState::InGamePlay;
    while (secondsLeft > 0) {
        OnUpdateCurrentGamePlayTime->Invoke(secondsLeft);
        co_await tick;
        // Twenty ticks of 0.05 take one second off the clock.
        secondsLeft -= kTick;
    }
    GameSounds::PlayEffect(GameConfig::END_TIME, 0.7f);
    gamePlayState = ::GamePlayState::EndGame;
    ShowCutScene();
    StopAllRoutines();
}

// Lasts about one second: half for READY, half for GO!, and then the success event.
engine::Routine GamePlayManager::ReadyTime_IE() {
    const engine::WaitSeconds half(0.5f);
    GameSounds::PlayEffect(GameConfig::READY, 1.0f);
    OnShowReadyTime->Invoke("READY");
    co_await half;
    OnShowReadyTime->Invoke("GO!");
    co_await half;
    OnShowReadyTimeSuccess->Invoke();
}
