/*
 * Extends the base's break with the item's release, which happens once.
 */
#include "game/characters/props/Labs.h"

void Labs::Death() {
    BrokenableObject::Death();
    dropItem.DropItemActive();
}
