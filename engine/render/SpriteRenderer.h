#pragma once
// Draws a sprite at its object's transform, tinted by its colour times its material's "_Color".
// A negative scale or flipX / flipY mirrors it about its pivot. In Tiled mode the sprite repeats
// over `size` (local units), starting from the lower-left corner of that area.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Matrix2x3.h"
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine {

enum class SpriteDrawMode { Simple, Tiled };

class SpriteRenderer final : public Behaviour, public WorldDrawable {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false, flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1, 1};                        // drawn size in Tiled mode
    std::shared_ptr<Material> sharedMaterial;  // empty: Material::DefaultSprite()

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    void SetFlipX(bool value) { flipX = value; }
    void SetFlipY(bool value) { flipY = value; }
    void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // Local units, before the transform's scale: the sprite's size in Simple mode (0 without a
    // sprite), `size` in Tiled mode. Setting it sets `size`, which Simple mode does not draw.
    Vector2 DrawnSize() const;
    void SetDrawnSize(Vector2 s) { size = s; }
    // The drawn rectangle in local units (flips applied), and its axis-aligned world bounds.
    Rect LocalBounds() const;
    Rect Bounds() const;

    // This renderer's own material: the first call copies the shared one and uses the copy from then
    // on, so changes reach no other renderer.
    std::shared_ptr<Material> GetMaterial();
    // The material drawn with, without copying it; changes reach every renderer that shares it.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material) { sharedMaterial = std::move(material); }

    bool ShouldDraw() const override { return Enabled() && sprite != nullptr; }
    const std::string& DrawSortingLayer() const override { return sortingLayerName; }
    int DrawSortingOrder() const override { return sortingOrder; }
    void DrawWorld(SpriteBatch& batch) override;

private:
    const Matrix2x3& LocalToWorld() const;
    Rect UnflippedRect() const;
    std::shared_ptr<Material> instance_;
    mutable Matrix2x3 localToWorld_;
    mutable std::uint64_t cachedVersion_ = 0;
    mutable bool cached_ = false;
};

}  // namespace engine
