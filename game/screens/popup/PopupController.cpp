/*
 * Picks the visible popup page by type and carries out the buttons' actions: dismissing the popup,
 * quitting, reloading the scene or going to the store.
 */
#include "game/screens/popup/PopupController.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "game/foundation/GameUtils.h"
#include "game/screens/popup/PopupRoot.h"

namespace Vantrix {

void PopupController::UpdateUI() {
    for (auto& page : m_Pops) {
        if (page == nullptr) continue;
        const bool shown = page->type == m_Type;
        page->GetGameObject().SetActive(shown);
        // The close button follows the shown page. If no page matches m_Type it keeps its current
        // state, and if several match, the last one decides.
        if (shown && m_ButtonClose != nullptr) m_ButtonClose->SetActive(page->isCloseable);
    }
}

void PopupController::OnClose() { engine::Object::Destroy(PopupRoot(*this)); }

void PopupController::CloseApplication() { engine::Application::Quit(); }

void PopupController::ResetScene() { engine::SceneLoader::LoadScene(engine::SceneManager::ActiveSceneName()); }

void PopupController::UpdateClick() {
    GameUtils::OpenAppStoreGame();
    engine::Application::Quit();
}

}  // namespace Vantrix
