#include "game/characters/props/BrokenableObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

void BrokenableObject::Awake() {
    // Taken before any hit can land, so a hit in the first frame already sees the authored health.
    maxHealth = health;
    spr = GetComponent<engine::SpriteRenderer>();
}

void BrokenableObject::TakeHit(int _damage, engine::Transform*) {
    if (wasBroken) return;
    SubtractHealth(_damage);
}

void BrokenableObject::SubtractHealth(int _damage) {
    health -= _damage;
    UpdateVisual();
    if (health <= 0) Death();
}

int BrokenableObject::StateIndex(int health, int maxHealth, int count) {
    if (count <= 0) return -1;
    if (maxHealth <= 0) return 0;
    // In floating point: integer division would show the most broken picture after the first hit.
    double index = std::floor(static_cast<double>(health) * count / maxHealth);
    return static_cast<int>(std::clamp(index, 0.0, static_cast<double>(count - 1)));
}

void BrokenableObject::UpdateVisual() {
    int index = StateIndex(health, maxHealth, static_cast<int>(states.size()));
    engine::SpriteRenderer* renderer = spr.Get();
    if (index < 0 || !renderer) return;
    renderer->SetSprite(states[static_cast<size_t>(index)]);
}

void BrokenableObject::Death() {
    wasBroken = true;
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
}
