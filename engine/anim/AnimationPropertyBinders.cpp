/*
 * Keeps a setter per animated property in one process-wide table.
 */
#include "engine/anim/AnimationPropertyBinders.h"

#include <map>
#include <utility>

#include "engine/anim/SpriteRendererBinders.h"

namespace engine {

namespace {

// Built on first use, so a Register call during another file's static initialisation finds it
// ready.
std::map<AnimatedProperty, AnimationPropertyBinders::Setter>& Table() {
    static std::map<AnimatedProperty, AnimationPropertyBinders::Setter> table = {
        {AnimatedProperty::Color, SpriteRendererBinders::ColorSetter()},
        {AnimatedProperty::Sprite, SpriteRendererBinders::SpriteSetter()},
    };
    return table;
}

}  // namespace

AnimationPropertyBinders::Setter AnimationPropertyBinders::Register(AnimatedProperty property,
                                                                    Setter setter) {
    return std::exchange(Table()[property], std::move(setter));
}

// An entry with an empty setter counts as none. The pointer leads into the table, so a later
// Register for this property changes what it points to.
const AnimationPropertyBinders::Setter* AnimationPropertyBinders::Find(AnimatedProperty property) {
    auto it = Table().find(property);
    return it == Table().end() || !it->second ? nullptr : &it->second;
}

}  // namespace engine
