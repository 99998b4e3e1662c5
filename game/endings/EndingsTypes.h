#pragma once
namespace engine {
class TypeRegistry;
}

namespace game {

// The game's play and endings: game state and clock, tracking, endings, cut scenes and dialogue.
void RegisterEndingsTypes(engine::TypeRegistry& r);

}  // namespace game
