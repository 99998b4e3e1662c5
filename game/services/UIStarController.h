#pragma once
// The five stars of an interface native view.
#include <vector>

#include "game/services/ServicesTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/services/UIStar.h"

class UIStarController final : public engine::Behaviour {
public:
    static constexpr int kStars = 5;
    // 0 or less (or not a number) empties all five without changing the widget's visibility;
    // otherwise shows the widget and fills whole stars, then the fraction of the next.
    void ApplyRating(double rating);
    const std::vector<engine::Ref<UIStar>>& Stars() const { return _stars; }

private:
    friend void game::RegisterServicesTypes(engine::TypeRegistry& registry);
    std::vector<engine::Ref<UIStar>> _stars;
};
