#pragma once
// The numbers a character is authored with: hit points, the damage of its hand, its walking speed.

struct CharacterStat {
    int health = 0;
    int damage = 0;
    float movementSpeed = 0;  // world units per second at a full walk direction

    CharacterStat() = default;
    CharacterStat(int _health, int _damage, float _movementSpeed)
        : health(_health), damage(_damage), movementSpeed(_movementSpeed) {}

    CharacterStat CloneStat() const { return *this; }
};
