/*
 * Flies the rocket to its target when the meteor map opens, then brings the player's figure back
 * into view, puts the flame out and plays the rocket sound.
 */
#include "game/endings/rocket/SpaceRocketDown.h"

#include "engine/tween/Tweens.h"
#include "game/endings/rocket/RocketEnd.h"
#include "game/flow/GameConfig.h"
#include "game/flow/PlayerController.h"
#include "game/foundation/EventManager.h"

void SpaceRocketDown::OnEnable() { EventManager::OnChangeToMeteoriMap->Add(this, &SpaceRocketDown::OnChangeToMeteoriMap); }

void SpaceRocketDown::OnDisable() {
    EventManager::OnChangeToMeteoriMap->Remove(this, &SpaceRocketDown::OnChangeToMeteoriMap);
}

void SpaceRocketDown::OnChangeToMeteoriMap() {
    engine::Transform* to = target.Get();
    // Without a target there is no flight, and Landed does not run.
    if (!to) return;
    engine::Tweens::Move(GetTransform(), to->Position(), 2.0f).OnComplete([this] { Landed(); });
}

void SpaceRocketDown::Landed() {
    if (engine::Transform* to = target.Get()) {
        if (PlayerController* player = PlayerController::Instance.Get()) {
            // With the target at y 3 the figure stands at 2.5. It is moved before it is shown, so
            // it does not appear at its old place first.
            player->GetTransform().SetPosition(to->Position() - engine::Vector3{0.0f, 0.5f, 0.0f});
            player->SetCharacterActive(true);
        }
    }
    if (engine::GameObject* flame = fire.Get()) flame->SetActive(false);
    RocketEnd::PlayEffect(GameConfig::SPACEROCKET);
}
