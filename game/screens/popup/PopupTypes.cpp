/*
 * Describes the popup kinds and the popup canvas's components to the type registry, under names
 * prefixed with Vantrix. Text names are paired with enum values or member pointers, and the enum
 * is registered ahead of the components whose fields use it.
 */
#include "game/screens/popup/PopupTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/screens/popup/PopupController.h"
#include "game/screens/popup/RateController.h"
#include "game/screens/popup/RateItemHandler.h"
#include "game/screens/popup/VantPopup.h"

namespace Vantrix {

void RegisterPopupTypes(engine::TypeRegistry& r) {
    // The names are written out beside their values, so a kind added to PopupType has no
    // registered name until it gets a line here. The dotted name follows the PopupType alias
    // inside PopupController.
    r.RegisterEnum<PopupType>("Vantrix.PopupController.PopupType",
                              {{"SIMPLE", PopupType::SIMPLE},
                               {"LACK_OF_RESOURCE", PopupType::LACK_OF_RESOURCE},
                               {"PROGRESS", PopupType::PROGRESS},
                               {"CONFIRM_PURCHASED", PopupType::CONFIRM_PURCHASED},
                               {"BONUS", PopupType::BONUS},
                               {"REWARD", PopupType::REWARD},
                               {"RATE", PopupType::RATE},
                               {"UPDATE", PopupType::UPDATE},
                               {"CONNECTION_REQUIRED", PopupType::CONNECTION_REQUIRED}});
    // UpdateUI compares type with the controller's m_Type to choose the page, and uses isCloseable
    // to show or hide the close button.
    r.RegisterComponent<VantPopup>("Vantrix.VantPopup")
        .Field("type", &VantPopup::type)
        .Field("isCloseable", &VantPopup::isCloseable);
    // OnRateButtonClick and OnUpdateButtonClick are private; their addresses can be taken here
    // because PopupController declares this function a friend.
    r.RegisterComponent<PopupController>("Vantrix.PopupController")
        .Field("m_Pops", &PopupController::m_Pops)
        .Field("m_ButtonClose", &PopupController::m_ButtonClose)
        .Field("m_Type", &PopupController::m_Type)
        .Field("isGift", &PopupController::isGift)
        .Method("OnClose", &PopupController::OnClose)
        .Method("CloseApplication", &PopupController::CloseApplication)
        .Method("ResetScene", &PopupController::ResetScene)
        .Method("UpdateClick", &PopupController::UpdateClick)
        .Method("OnRateButtonClick", &PopupController::OnRateButtonClick)
        .Method("OnUpdateButtonClick", &PopupController::OnUpdateButtonClick);
    // m_Index is listed, but RateController::Start overwrites it with the star's position in
    // m_RateItems, so a value given to a star in that list does not last.
    r.RegisterComponent<RateItemHandler>("Vantrix.RateItemHandler")
        .Field("m_EnableSprite", &RateItemHandler::m_EnableSprite)
        .Field("m_DisableSprite", &RateItemHandler::m_DisableSprite)
        .Field("m_Index", &RateItemHandler::m_Index)
        .Field("m_IsEnable", &RateItemHandler::m_IsEnable)
        .Method("OnClick", &RateItemHandler::OnClick)
        .Method("SetEnable", &RateItemHandler::SetEnable);
    // The order of m_RateItems carries meaning: it decides which stars count as below or above a
    // tap.
    r.RegisterComponent<RateController>("Vantrix.RateController")
        .Field("m_RateItems", &RateController::m_RateItems)
        .Method("OnRateItemClick", &RateController::OnRateItemClick)
        .Method("Rate", &RateController::Rate);
}

}  // namespace Vantrix
