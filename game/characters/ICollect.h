#pragma once
#include "game/characters/ObjectToolType.h"

// The collector of pick-ups: the player's controller.
class ICollect {
public:
    virtual ~ICollect() = default;
    virtual void Collect(ObjectToolType objectToolType) = 0;
};
