#pragma once
// The built-in binders of colour and sprite tracks: they write a SpriteRenderer on the track's object.
// A sprite track's value is a sprite asset path (Sprites::Load); "" clears the sprite.
#include "engine/anim/AnimationPropertyBinders.h"

namespace engine {

class SpriteRendererBinders {
public:
    static AnimationPropertyBinders::Setter ColorSetter();
    static AnimationPropertyBinders::Setter SpriteSetter();
};

}  // namespace engine
