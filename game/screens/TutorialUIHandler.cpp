/*
 * Announces the panel, blocks native ads and freezes time together one frame after opening, and
 * undoes all three on OK.
 */
#include "game/screens/TutorialUIHandler.h"

#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "game/endings/GameSounds.h"
#include "game/flow/GameConfig.h"
#include "game/services/NativeAdObject.h"

engine::Routine TutorialUIHandler::OnTurnOn(std::any) {
    co_await engine::WaitNextFrame{};
    OnShowTutorial->Invoke(true);
    NativeAdObject::OnBlockNative->Invoke(true);
    engine::Time::SetTimeScale(0);
}

void TutorialUIHandler::OkBtnClick() {
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
    TurnOff();
    // Comes after TurnOff, which may write back the scale saved by TurnOn; setting 1 last lets the
    // game run whatever was saved.
    engine::Time::SetTimeScale(1);
    OnShowTutorial->Invoke(false);
    NativeAdObject::OnBlockNative->Invoke(false);
}
