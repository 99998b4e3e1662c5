#pragma once
// The home menu: start a game, open the ending list.
#include "game/screens/UiHandler.h"

class HomeSceneSelectorUIHandler final : public UiHandler {
public:
    bool canClickBtn = true;  // the buttons act only while set

    void StartButtonClick();
    void EndingListBtnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine OnTurnOn(std::any value) override;

private:
    void OnEndingListClosed();
};
