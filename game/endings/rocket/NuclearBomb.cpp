/*
 * Plays the countdown, flies the bomb to the radar mark and ends the game on arrival.
 */
#include "game/endings/rocket/NuclearBomb.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/endings/rocket/RocketEnd.h"
#include "game/flow/GameConfig.h"

void NuclearBomb::NuclearBombAction() {
    // Played before the pieces are checked, so the countdown starts even when the bomb cannot fly.
    RocketEnd::PlayEffect(GameConfig::RADAR_COUNTDOWN);
    engine::Transform* picture = bomb.Get();
    engine::Transform* mark = radar.Get();
    if (!picture || !mark) {
        // Without its pieces the bomb cannot fly; the clock still ends the game.
        engine::Debug::LogError("NuclearBomb on " + GetGameObject().name + " has no bomb or radar mark to fly to");
        return;
    }
    engine::Tweens::Move(*picture, mark->Position(), 4.0f).OnComplete([] { RocketEnd::EndGame(); });
}
