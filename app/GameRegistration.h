#pragma once
// What the executable needs from the game: its types registered and the name of its first scene.
#include <string>

namespace game {

// Registers every game component and data-asset type with the engine; safe to call repeatedly.
void RegisterGameTypes();
// Builds the first scene and makes it active.
void OpenFirstScene();

}  // namespace game
