#pragma once
// The in-game overlay: shows the bomb button once the radar is picked up, and a backdrop while the
// how-to-play panel is up.
#include "engine/core/GameObject.h"
#include "game/screens/UiHandler.h"

class GamePlayUIHandler final : public UiHandler {
public:
    engine::Ref<engine::GameObject> radarBtn;
    engine::Ref<engine::GameObject> bg;

    void OnCollectRadar();
    void OnShowTutorial(bool _isShow);

protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine OnTurnOn(std::any value) override;
};
