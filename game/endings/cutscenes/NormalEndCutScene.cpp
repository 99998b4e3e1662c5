/*
 * Drives the ending's figure and leaves the scene once the ending is unlocked. SuccessEvent starts
 * UnlockAndGoHome, which waits for the ending manager and then loads "HomeScene"; skipping stops
 * the dialogue instead of ending the scene itself.
 */
#include "game/endings/cutscenes/NormalEndCutScene.h"

#include <stdexcept>

#include "engine/tween/Tweens.h"
#include "game/endings/GameEndingManager.h"
#include "game/endings/GameSounds.h"
#include "game/endings/dialogue/DialogueSystem.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GameManager.h"

void NormalEndCutScene::BeginCutScene() {
    if (cutScene) cutScene->SetActive(true);
}

void NormalEndCutScene::NewsAnchorHit() {
    if (you) you->CrossFade("Hit", 0);
}

void NormalEndCutScene::NewsAnchorIdle() {
    if (you) you->CrossFade("Idle", 0);
}

void NormalEndCutScene::NewsAnchorVib() {
    if (you) engine::Tweens::PunchScale(you->GetTransform(), {1.5f, 1.5f, 1.5f}, 2.0f, 7, 1.0f);
}

void NormalEndCutScene::SkipBtnClick() {
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
    DialogueSystem::Instance->StopDialogue();
}

void NormalEndCutScene::SuccessEvent() {
    if (m_hasEnded) return;
    m_hasEnded = true;
    // The caller does not await the unlock, which is why m_hasEnded is set before it starts.
    UnlockAndGoHome().Forget();
}

engine::Task<> NormalEndCutScene::UnlockAndGoHome() {
    if (!GameEndingManager::Instance) throw std::runtime_error("NormalEndCutScene: the scene has no ending manager");
    co_await GameEndingManager::Instance->UnlockedEnding();
    // Checked after the wait, at the moment the manager is used.
    if (!GameManager::Instance) throw std::runtime_error("NormalEndCutScene: no game manager to load \"HomeScene\"");
    GameManager::Instance->LoadScene("HomeScene");
}
