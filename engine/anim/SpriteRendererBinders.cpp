/*
 * Supplies the setters through which colour and sprite tracks reach a SpriteRenderer. Both return
 * false only when the object has no such component, and both leave an unchanged value unwritten.
 */
#include "engine/anim/SpriteRendererBinders.h"

#include <exception>
#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

namespace engine {

namespace {

// A sprite that cannot be loaded is reported once, not on every frame that samples it.
ProcessLocal<std::set<std::string>> reported;

}  // namespace

AnimationPropertyBinders::Setter SpriteRendererBinders::ColorSetter() {
    return [](GameObject& target, const AnimatedValue& value) {
        auto* renderer = target.GetComponent<SpriteRenderer>();
        if (!renderer) return false;
        if (renderer->GetColor() != value.AsColor()) renderer->SetColor(value.AsColor());
        return true;
    };
}

AnimationPropertyBinders::Setter SpriteRendererBinders::SpriteSetter() {
    return [](GameObject& target, const AnimatedValue& value) {
        auto* renderer = target.GetComponent<SpriteRenderer>();
        if (!renderer) return false;
        // A value without text counts as an empty path, which leaves `sprite` null and so clears
        // the renderer below.
        const std::string& path = value.text ? *value.text : std::string();
        std::shared_ptr<Sprite> sprite;
        if (!path.empty()) {
            try {
                sprite = Sprites::Load(path);
            } catch (const std::exception& e) {
                // Keyed by path alone, so a sprite failing on several objects is logged for the
                // first one.
                if (reported->insert(path).second)
                    Debug::LogError("sprite track on '" + target.Path() + "': sprite \"" + path +
                                    "\": " + e.what());
                // The component exists, so the answer is still true; the renderer keeps its
                // previous sprite.
                return true;
            }
        }
        if (renderer->GetSprite() != sprite) renderer->SetSprite(std::move(sprite));
        return true;
    };
}

}  // namespace engine
