/*
 * Looks the game-play manager up anew on each call, so without one InPlay answers false and
 * EndGame does nothing.
 */
#include "game/endings/rocket/RocketEnd.h"

#include "game/flow/GamePlayManager.h"
#include "game/foundation/SoundManager.h"

namespace RocketEnd {

bool InPlay() {
    GamePlayManager* manager = GamePlayManager::Instance.Get();
    return manager && manager->GamePlayState() == GamePlayState::InGamePlay;
}

void EndGame() {
    if (GamePlayManager* manager = GamePlayManager::Instance.Get()) manager->GamePlaySuccess();
}

void PlayEffect(const char* name) { SoundManager::PlayEffect(name, 0.7f, true); }

}  // namespace RocketEnd
