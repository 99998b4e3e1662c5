#pragma once
// The baseball bat lying on the ground.
#include "game/characters/props/CollectObject.h"

class BaseballBat : public CollectObject {
public:
    ::ObjectToolType ObjectToolType() const override { return ::ObjectToolType::Baseball; }
};
