#pragma once
// The kiss: starts its animation and a 0.75-second cooldown; at the clip's Kiss event the nearest
// character in range (or every one, with multiKiss) takes it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Transform;
class TypeRegistry;
}  // namespace engine
namespace game {
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}
class CharacterAnimation;
class ITakeKiss;

class CharacterKiss : public engine::Behaviour {
public:
    bool isKissing = false;  // for 0.75 seconds after a kiss starts

    void DoKiss();
    // Lands the kiss; called through the clip's event.
    void Kiss();

protected:
    void Start() override { Bind(); }
    // Deactivation stops the cooldown routine; without this the flag would stay set for good.
    void OnDisable() override { isKissing = false; }

private:
    friend void game::RegisterCharacterTypes(engine::TypeRegistry& registry);
    void Bind();
    std::vector<ITakeKiss*> GetAllKissTarget();
    ITakeKiss* GetNearestTarget();
    engine::Routine KissCooldown();

    engine::Ref<engine::Transform> kissPoint;
    float kissRange = 2;
    std::vector<std::string> enemyMask;  // layer names searched for targets
    int enemyLayers_ = 0;
    bool layersBound_ = false;
    bool multiKiss = false;
    engine::Ref<CharacterAnimation> characterAnimation;
};
