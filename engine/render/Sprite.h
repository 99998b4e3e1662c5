#pragma once
// A rectangle of a texture placed in world units: its size is the rectangle's pixel size divided by
// pixelsPerUnit, and its pivot (a fraction of the rectangle, (0.5, 0.5) = centre) sits at the
// object's origin.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
public:
    // rect in texture pixels from the bottom-left corner. Throws std::invalid_argument for a missing
    // texture, a rectangle that leaves the texture or is empty, or pixelsPerUnit <= 0.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    std::string name;

    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    Rect TextureRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }  // normalised
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // World-unit size at scale 1.
    Vector2 Size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Local bounds: the lower-left corner is -pivot * size.
    Rect Bounds() const;

private:
    Sprite() = default;
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
