#pragma once
// Press feedback of an interface element: shrinks while pressed and grows back on release, on
// real time so it also works while the game is paused.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Transform;
class TypeRegistry;
}  // namespace engine
namespace game {
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}

class PressDetector final : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

protected:
    // The element is taken at creation, so a press on the very first frame finds it.
    void Awake() override;

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    void ScaleTo(float value);

    float scale = 0.8f;
    float timeScale = 0.2f;
    engine::Ref<engine::Transform> rect;
};
