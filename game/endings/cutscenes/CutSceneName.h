#pragma once
// The intro and the twelve ending cut scenes, by name.
#include <cstdint>

enum class CutSceneName : std::int32_t {
    FirstCutScene = 0,
    NormalEnd = 1,
    Co_suicide = 2,
    MeteorExplosion = 3,
    Murderer = 4,
    NoOneLeftBehind = 5,
    HappyLastTime = 6,
    LastPrideMinute = 7,
    TrashyMurderer = 8,
    WhatIsThat = 9,
    DogLover = 10,
    EscapeAlone = 11,
    Environmentalist = 12,
};
