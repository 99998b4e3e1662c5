#pragma once
// Scrolls the space map's background: the texture offset of the renderer's own material grows by
// frame time x speed / 10 per axis, without wrapping (the texture repeats).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {
class TypeRegistry;
}
namespace game {
void RegisterRocketTypes(engine::TypeRegistry& registry);
}

class SpaceBackgroundScroll final : public engine::Behaviour {
public:
    engine::Vector2 Offset() const { return {offset_X, offset_Y}; }

protected:
    void Start() override;
    void Update() override;

private:
    friend void game::RegisterRocketTypes(engine::TypeRegistry& registry);
    float scrollSpeed_Y = 0.5f;  // authored from -5 to 5
    float scrollSpeed_X = 0.5f;  // authored from -5 to 5
    float offset_Y = 0.0f;
    float offset_X = 0.0f;
    std::shared_ptr<engine::Material> mat;  // the renderer's own copy, so other users of its material stay still
};
