#pragma once
// Scrolls a raw image's texture at a constant speed, in texture sizes per second of game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RawImage.h"

namespace engine {
class TypeRegistry;
}

class BackgroundScroller final : public engine::Behaviour {
protected:
    void Update() override;

private:
    friend void RegisterBackgroundScroller(engine::TypeRegistry&);
    engine::Ref<engine::RawImage> _img;
    float _x = 0, _y = 0;
};
