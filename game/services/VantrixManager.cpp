#include "game/services/VantrixManager.h"

#include "engine/input/Keyboard.h"
#include "game/foundation/GameUtils.h"
#include "game/services/VantrixClient.h"

namespace Vantrix {

void VantrixManager::Start() {
    // A duplicate is destroyed only at the end of its first frame: it must not start the services again.
    if (Instance.Get() != this) return;
    VantrixClient::Initialize();
}

void VantrixManager::Update() {
    if (!m_TestMode || Instance.Get() != this) return;
    if (engine::Keyboard::PressedThisFrame(engine::Key::A)) ShowRatePopup();
    if (engine::Keyboard::PressedThisFrame(engine::Key::S)) ShowUpdatePopup();
}

void VantrixManager::ShowUpdatePopup() { GameUtils::ShowDialog(PopupType::UPDATE); }
void VantrixManager::ShowRatePopup() { GameUtils::ShowDialog(PopupType::RATE); }
void VantrixManager::ShowMessageDialog() { GameUtils::ShowDialog(PopupType::SIMPLE); }

}  // namespace Vantrix
