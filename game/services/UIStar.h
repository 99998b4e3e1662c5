#pragma once
// One star of an interface rating: an image whose fill amount shows how much of it is earned.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/services/ServicesTypes.h"


class UIStar final : public engine::Behaviour {
public:
    void SetFill(float fill) {
        if (_fill) _fill->SetFillAmount(fill);
    }
    float Fill() const { return _fill ? _fill->FillAmount() : 0.0f; }

private:
    friend void game::RegisterServicesTypes(engine::TypeRegistry& registry);
    engine::Ref<engine::Image> _fill;
};
