#pragma once
// The state of one game in the play scene.
#include <cstdint>

enum class GamePlayState : std::int32_t { FirstCutScene = 0, InGamePlay = 1, EndGame = 2 };
