/*
 * Turns the touch of a player into a take-off: the trigger hides the figure and calls Fly, whose
 * finished climb asks the map manager for the space map.
 */
#include "game/endings/rocket/SpaceRocket.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharacterReports.h"
#include "game/endings/rocket/RocketEnd.h"
#include "game/flow/GameConfig.h"
#include "game/flow/MapManager.h"
#include "game/flow/PlayerController.h"

void SpaceRocket::OnTriggerEnter2D(engine::Collider2D& other) {
    // Fly makes the same test, but the figure is hidden before Fly runs, so a grounded rocket must
    // be turned away here.
    if (!canActive || hasFlown_) return;
    PlayerController* player = other.GetGameObject().GetComponent<PlayerController>();
    // Boarding outside play would hide the figure before GO or during the ending.
    if (!player || !RocketEnd::InPlay()) return;
    player->SetCharacterActive(false);
    Fly();
}

void SpaceRocket::Fly() {
    if (!canActive || hasFlown_) return;
    hasFlown_ = true;
    CharacterReports::Send(TrackingValueKey::SpaceRocketFlyUp, 1);
    if (engine::GameObject* flame = fire.Get()) flame->SetActive(true);
    engine::Transform& t = GetTransform();
    // The goal is relative: a rocket at y 2 climbs to 17.
    engine::Tweens::MoveY(t, t.Position().y + 15.0f, 1.5f).SetEase(engine::Ease::InCirc).OnComplete([] {
        if (MapManager* maps = MapManager::Instance.Get()) maps->ChangeToSpaceMap();
    });
    RocketEnd::PlayEffect(GameConfig::SPACEROCKET);
}
