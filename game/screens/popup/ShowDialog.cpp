// GameUtils::ShowDialog lives with the popup canvas it opens.
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DataError.h"
#include "engine/data/Instantiate.h"
#include "game/foundation/GameUtils.h"
#include "game/screens/popup/PopupController.h"

namespace Vantrix {

namespace {
constexpr const char* kPopupResource = "UIs/UICanvas";
}

void GameUtils::ShowDialog(PopupType type) {
    engine::GameObject* original = nullptr;
    try {
        original = engine::Resources::Load<engine::GameObject>(kPopupResource);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The popup resource \"") + kPopupResource + "\" cannot be read: " + e.what());
        return;
    }
    if (!original) {
        engine::Debug::LogError(std::string("No popup resource \"") + kPopupResource + "\"; no popup is shown");
        return;
    }
    if (!original->GetComponentInChildren<PopupController>(true)) {
        engine::Debug::LogError(std::string("The popup resource \"") + kPopupResource +
                                "\" holds no Vantrix.PopupController; no popup is shown");
        return;
    }
    engine::GameObject& copy = engine::Instantiate(*original);
    PopupController* controller = copy.GetComponentInChildren<PopupController>();
    if (!controller) {
        engine::Debug::LogError(std::string("The popup resource \"") + kPopupResource +
                                "\" has its Vantrix.PopupController on an inactive object; no popup is shown");
        engine::Object::Destroy(copy);
        return;
    }
    controller->m_Type = type;
    // A popup asked for while the first scene (the boot scene) is up would go with it when the
    // home scene opens a moment later, before the player could read it: it stays instead.
    if (engine::SceneManager::ActiveSceneName() == engine::Application::FirstScene())
        engine::SceneManager::Current().KeepAcrossSceneLoads(copy);
}

}  // namespace Vantrix
