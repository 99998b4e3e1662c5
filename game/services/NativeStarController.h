#pragma once
// The star bar of the world native view: a fill sprite whose drawn width follows the rating.
#include "game/services/ServicesTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
void RegisterServicesTypes(engine::TypeRegistry& registry);
}

class NativeStarController final : public engine::Behaviour {
public:
    // Width starFillWeight x rating; 0 for a rating of 0 or less (or not a number); no upper limit.
    void ApplyRating(double rating);

private:
    friend void game::RegisterServicesTypes(engine::TypeRegistry& registry);
    float starFillWeight = 1.0f;
    engine::Ref<engine::SpriteRenderer> starFill;
};
