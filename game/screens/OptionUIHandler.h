#pragma once
// The in-game options panel: volume, how to play, home, close.
#include "game/screens/UiHandler.h"

class OptionUIHandler final : public UiHandler {
public:
    void HomeSceneBtnClick();
    void HowToPlayBtnClick();
    void CloseBtnClick();

protected:
    engine::Routine OnTurnOn(std::any value) override;
};
