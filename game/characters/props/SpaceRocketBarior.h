#pragma once
// The fence in front of the rocket: a barrier whose first hit also grounds the rocket for the rest
// of the game and stops blocking the way.
#include "engine/core/Object.h"
#include "game/characters/props/Barier.h"

class SpaceRocket;

class SpaceRocketBarior : public Barier {
public:
    void TakeHit(int _damage, engine::Transform* _enemy) override;

protected:
    // The rocket of the same map, set where the fence is placed.
    engine::Ref<SpaceRocket> spaceRocket;

private:
    friend void game::RegisterPropTypes(engine::TypeRegistry& registry);
};
