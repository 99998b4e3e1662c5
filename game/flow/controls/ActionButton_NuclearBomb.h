#pragma once
#include "game/flow/controls/ActionButton.h"

// Drops the bomb; taps whether or not the bomb went.
class ActionButton_NuclearBomb final : public ActionButton {
public:
    void OnButtonClick() override;
};
