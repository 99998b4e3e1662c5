#pragma once
// How bodies meet: the figure shoves the one living character it walks into, but never into
// another one. When the shoved body reaches a second living character, both the shoved body and
// the figure stop against it; the physics stops them at walls and closed gates the same way.
// Characters pass through one another (their layer ignores itself), so this is what keeps a
// crowd from collapsing into one blob in front of the figure.
#include <vector>

#include "engine/core/Object.h"

class CharacterBase;
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class ShoveRule {
public:
    // Takes the scene's characters other than `self` and the half widths of all their bodies.
    void Gather(engine::Scene& scene, CharacterBase& self);
    // After a physics step: holds the shoved body and the figure back from the body ahead.
    void Apply(CharacterBase& self);

private:
    struct Body {
        engine::Ref<CharacterBase> character;
        float halfWidth = 0;
    };
    static float HalfWidth(engine::GameObject& object);
    void Collect(engine::GameObject& object, CharacterBase& self);

    std::vector<Body> bodies_;
    float selfHalfWidth_ = 0;
};
