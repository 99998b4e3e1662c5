/*
 * Feeds hits into the base's health code, whose virtual Death call lands here, so the destruction
 * report goes out once.
 */
#include "game/characters/props/Car.h"

#include "game/characters/CharacterReports.h"
#include "game/flow/GameConfig.h"

void Car::TakeHit(int _damage, engine::Transform*) {
    if (!wasBroken) SubtractHealth(_damage);
    CharacterReports::PlaySound(GameConfig::CAR_PUNCH, 1.0f);
}

void Car::Death() {
    BrokenableObject::Death();
    CharacterReports::Send(TrackingValueKey::CarDestroyed, 1);
}
