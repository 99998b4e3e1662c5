/*
 * On a click, asks the current player controller to kiss, and does nothing when there is no
 * controller.
 */
#pragma once
#include "game/flow/controls/ActionButton.h"
#include "game/flow/PlayerController.h"

class ActionButton_Kiss final : public ActionButton {
public:
    void OnButtonClick() override {
        if (PlayerController* controller = PlayerController::Instance.Get()) controller->Kiss();
    }
};
