/*
 * Unparents the carried object before switching it on, so it becomes active already outside its
 * carrier.
 */
#include "game/characters/props/DropItem.h"

#include "engine/core/Transform.h"

void DropItem::DropItemActive() {
    engine::GameObject* item = dropItem.Get();
    if (!item) return;
    item->GetTransform().SetParent(nullptr, true);
    item->SetActive(true);
}
