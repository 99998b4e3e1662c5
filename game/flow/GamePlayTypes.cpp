/*
 * Registers the game-state enum, the game manager and the clock display with the engine's type
 * registry, tying each text name to the enum value, field or method it stands for.
 */
#include "game/flow/GamePlayTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/GamePlayTimer.h"

namespace game {

void RegisterGamePlayTypes(engine::TypeRegistry& r) {
    r.RegisterEnum<GamePlayState>("GamePlayState", {{"FirstCutScene", GamePlayState::FirstCutScene},
                                                    {"InGamePlay", GamePlayState::InGamePlay},
                                                    {"EndGame", GamePlayState::EndGame}});
    // Both methods take no arguments; they start the clock and end the game.
    r.RegisterComponent<GamePlayManager>("GamePlayManager")
        .Field("isKeptAcrossScenes", &GamePlayManager::isKeptAcrossScenes)
        .Field("gamePlayTime", &GamePlayManager::gamePlayTime)
        .Method("GamePlayBegin", &GamePlayManager::GamePlayBegin)
        .Method("GamePlaySuccess", &GamePlayManager::GamePlaySuccess);
    // The decimal separator is left out because Awake fills it in.
    r.RegisterComponent<GamePlayTimer>("GamePlayTimer")
        .Field("timerTxt", &GamePlayTimer::timerTxt)
        .Field("readyTimeTxt", &GamePlayTimer::readyTimeTxt);
}

}  // namespace game
