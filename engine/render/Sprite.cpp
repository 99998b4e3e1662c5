/*
 * Checks a texture part once at creation, then derives the sprite's local box from its stored
 * values.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) throw std::invalid_argument("a sprite needs a texture");
    // Negated so that NaN is refused too; Size() divides by this value.
    if (!(pixelsPerUnit > 0.0f)) throw std::invalid_argument("a sprite needs pixelsPerUnit above 0");
    if (!(rect.width > 0.0f && rect.height > 0.0f) || rect.x < 0.0f || rect.y < 0.0f ||
        rect.xMax() > static_cast<float>(texture->Width()) ||
        rect.yMax() > static_cast<float>(texture->Height()))
        throw std::invalid_argument("the sprite's rectangle must be a non-empty part of its texture");
    // The constructor is private, so std::make_shared could not call it.
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    // Read through the member, as the parameter was moved from above.
    sprite->name = sprite->texture_->name;
    return sprite;
}

Rect Sprite::Bounds() const {
    Vector2 size = Size();
    // A 200x100 pixel part at 100 per unit, pivot (0.5, 0.5), gives {-1, -0.5, 2, 1}.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

}  // namespace engine
