#pragma once
// At creation, sets the canvas scaler on its object to match the width on screens taller than
// 16:9, the height on wider ones, and halfway on exactly 16:9. Set once.
#include "engine/core/Behaviour.h"

class ScaleScreenController final : public engine::Behaviour {
public:
    static constexpr float WIDTH_DEFAULT = 1920.0f;
    static constexpr float HEIGHT_DEFAULT = 1080.0f;

    // The match for a rectangle's height over width.
    static float MatchFor(float heightOverWidth);

protected:
    void Awake() override;
};
