#pragma once
// The how-to-play panel: freezes the game one frame after it is turned on, until its OK button.
#include "engine/core/Multicast.h"
#include "engine/core/ProcessState.h"
#include "game/screens/UiHandler.h"

class TutorialUIHandler final : public UiHandler {
public:
    // Raised with whether the panel is showing.
    static inline engine::ProcessLocal<engine::Multicast<bool>> OnShowTutorial{engine::Multicast<bool>([](bool) {})};

    void OkBtnClick();

protected:
    engine::Routine OnTurnOn(std::any value) override;
};
