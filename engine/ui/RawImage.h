#pragma once
// A texture stretched over its rectangle, showing the part of it in uvRect (fractions of the
// texture, origin bottom-left, positive sizes). The rectangle may be moved and may leave 0..1:
// the texture repeats, so a uvRect moved a little every frame scrolls it.
#include <memory>

#include "engine/render/ScaledTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;  // none: a plain colour
    Rect uvRect{0, 0, 1, 1};

    void SetTexture(std::shared_ptr<Texture2D> value) { texture = std::move(value); }
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value) { uvRect = value; }

    void Paint(const UiPaintContext& context) override;

private:
    ScaledTexture scaled_;  // the whole texture at its drawn size, on the software renderer
};

}  // namespace engine
