#pragma once
// A picture stretched over its rectangle: a sprite (its texture rectangle), a whole texture, or a
// plain colour when it has neither. With a fill method it shows only part of itself, by fillAmount:
// horizontally from the left (or right) edge, or radially around its centre from the top, clockwise
// unless fillClockwise is cleared.
// The material used for drawing can be replaced by a derived image (MaterialForRendering); when its
// integer "_StencilComp" is 6 (not equal) the image is drawn only outside the mask it sits in.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/ScaledTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Radial };
enum class FillOrigin { Left, Right };  // horizontal fills

class Image : public Graphic {
public:
    static constexpr int kStencilNotEqual = 6;

    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Texture2D> texture;  // shown when there is no sprite
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;                // 0..1
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    std::shared_ptr<Material> material;  // empty: the default interface material

    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    void SetTexture(std::shared_ptr<Texture2D> value) { texture = std::move(value); }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Mathf::Clamp01(value); }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }

    // The material the image draws with: `material`, or the shared default interface material.
    virtual std::shared_ptr<Material> MaterialForRendering() const;
    static std::shared_ptr<Material> DefaultMaterial();

    void Paint(const UiPaintContext& context) override;
    // True when Paint would paint every pixel of the screen with opaque colour.
    bool PaintsScreenOpaquely(const UiPaintContext& context) const;

private:
    ScaledTexture scaled_;  // the picture at its drawn size, for the software renderer
};

}  // namespace engine
