#pragma once
// A gun lying on the ground.
#include "game/characters/props/CollectObject.h"

class Gun : public CollectObject {
public:
    ::ObjectToolType ObjectToolType() const override { return ::ObjectToolType::Gun; }
};
