#pragma once
// A parked car: a breakable prop that sounds at every hit and counts as destroyed when it breaks.
#include "game/characters/props/BrokenableObject.h"

class Car : public BrokenableObject {
public:
    // Unless broken, takes the damage; broken or not, plays the car's punch sound.
    void TakeHit(int _damage, engine::Transform* _enemy) override;

protected:
    void Death() override;
};
