/*
 * Clears the rocket's canActive and makes the collider a trigger before the usual barrier punch; a
 * missing rocket or collider skips only that step.
 */
#include "game/characters/props/SpaceRocketBarior.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/endings/rocket/SpaceRocket.h"

void SpaceRocketBarior::TakeHit(int, engine::Transform* _enemy) {
    if (SpaceRocket* rocket = spaceRocket.Get()) rocket->canActive = false;
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetTrigger(true);
    TakePunch(_enemy);
}
