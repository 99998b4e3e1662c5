/*
 * Passes a click to the player controller's Radar, then plays the tap sound even when no
 * controller exists.
 */
#include "game/flow/controls/ActionButton_NuclearBomb.h"

#include "game/characters/CharacterReports.h"
#include "game/flow/GameConfig.h"
#include "game/flow/PlayerController.h"

void ActionButton_NuclearBomb::OnButtonClick() {
    if (PlayerController* controller = PlayerController::Instance.Get()) controller->Radar();
    CharacterReports::PlaySound(GameConfig::TAP, 1.0f);
}
