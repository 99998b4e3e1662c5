/*
 * Looks up the scene's cut scenes by name and starts the intro's dialogue.
 */
#include "game/endings/cutscenes/CutSceneManager.h"

#include "engine/core/Debug.h"
#include "game/endings/dialogue/DialogueSystem.h"
#include "game/foundation/SingletonRule.h"

void CutSceneManager::Awake() { SingletonRule::Apply(*this, Instance, isKeptAcrossScenes); }

// The pointer is not owned by the caller, and it is null when no entry matches, so callers check
// it before use.
CutScene* CutSceneManager::GetCutSceneByName(CutSceneName name) const {
    for (const auto& cutScene : cutScenes)
        if (cutScene && cutScene->cutSceneName == name) return cutScene.Get();
    return nullptr;
}

void CutSceneManager::ShowFirstCutScene() {
    CutScene* intro = GetCutSceneByName(CutSceneName::FirstCutScene);
    if (!intro) {
        engine::Debug::LogError("CutSceneManager: the scene has no intro cut scene");
        return;
    }
    DialogueSystem::Instance->StartDialogue(intro->dialogue);
}
