#pragma once
// Writes the sampled values of tracks whose component lives in another module: a sprite renderer's
// colour and sprite. The table starts with the SpriteRenderer binders; a module (or a test) may
// replace a setter. Registration is process-wide configuration and survives engine resets.
// Transform and active tracks are written by the animator itself.
#include <functional>

#include "engine/anim/AnimationTrack.h"

namespace engine {

class GameObject;

class AnimationPropertyBinders {
public:
    // Writes the value onto the target object; false when the object has no component to take it.
    using Setter = std::function<bool(GameObject& target, const AnimatedValue& value)>;

    // Installs the setter for a property (AnimatedProperty::Color or Sprite) and returns the previous
    // one (empty: none), so a test can put it back.
    static Setter Register(AnimatedProperty property, Setter setter);
    // The setter, or null when none is registered.
    static const Setter* Find(AnimatedProperty property);
};

}  // namespace engine
