#pragma once
// What the executable needs from the game: every type registered, and its first scene opened.
#include <string>

namespace game {

// Registers the engine's and the game's serialized types; safe to call repeatedly.
void RegisterGameTypes();
// The scene the application starts with (assets/config/application.json).
std::string FirstSceneName();
// Loads the first scene and makes it active; throws engine::DataError on bad data.
void OpenFirstScene();

}  // namespace game
