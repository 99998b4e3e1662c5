#pragma once
// What the rocket sequence and the bomb share: the game state they read, the one way they end a
// game, and the rocket's sound.
#include "game/flow/GamePlayState.h"

namespace RocketEnd {

// True while a game is being played (state InGamePlay).
bool InPlay();
// Ends the game through the game-play manager; a game already over stays as it is.
void EndGame();
// Plays the named effect on the sound manager's effects source at volume scale 0.7, stacking.
void PlayEffect(const char* name);

}  // namespace RocketEnd
