#pragma once
// A saved grid position that nothing reads.
#include "engine/core/Math.h"

class TestSave {
public:
    engine::Vector2 gridPos;
};
