#pragma once
// The radar hidden in the laboratory.
#include "game/characters/props/CollectObject.h"

class Radar : public CollectObject {
public:
    ::ObjectToolType ObjectToolType() const override { return ::ObjectToolType::Rada; }
};
