#pragma once
// The laboratory: a breakable building that releases the item hidden inside it when it breaks.
#include "game/characters/props/BrokenableObject.h"
#include "game/characters/props/DropItem.h"

class Labs : public BrokenableObject {
protected:
    // The base's break, then the hidden item (none when the record names none).
    void Death() override;

private:
    friend void game::RegisterPropTypes(engine::TypeRegistry& registry);
    DropItem dropItem;
};
