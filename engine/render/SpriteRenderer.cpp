/*
 * Turns a sprite, its transform and its material into textured quads for a SpriteBatch. The
 * rectangle around the pivot, before any flip, is the common base: the bounds mirror it directly,
 * while drawing mirrors it through the matrix. Both then use the same cached local-to-world
 * matrix. DrawWorld cuts the rectangle where the texture repeats and submits one quad per piece.
 * It dereferences the sprite without a test, so ShouldDraw must hold before it is called.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextureRepeat.h"

namespace engine {

namespace {
// Clamping keeps the cast in range, and the added half rounds to nearest: 0.5 gives 128, 1.0 gives
// 255.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}
}  // namespace

Vector2 SpriteRenderer::DrawnSize() const {
    if (drawMode == SpriteDrawMode::Tiled) return size;
    return sprite ? sprite->Size() : Vector2{0, 0};
}

// Places the pivot at the local origin: a 2 x 1 sprite with pivot (0.5, 0.5) starts at (-1, -0.5).
// Flips rely on this, since they mirror by negating coordinates.
Rect SpriteRenderer::UnflippedRect() const {
    if (!sprite) return {};
    Vector2 drawn = DrawnSize();
    Vector2 pivot = sprite->Pivot();
    return {-pivot.x * drawn.x, -pivot.y * drawn.y, drawn.x, drawn.y};
}

Rect SpriteRenderer::LocalBounds() const {
    Rect r = UnflippedRect();
    // Mirroring swaps the edges, so the new left edge is the negated right one: -0.5..1.5 becomes
    // -1.5..0.5, with the width unchanged.
    if (flipX) r.x = -r.xMax();
    if (flipY) r.y = -r.yMax();
    return r;
}

const Matrix2x3& SpriteRenderer::LocalToWorld() const {
    const Transform& t = GetTransform();
    // Rebuilt only when the transform's version has moved on; the flag covers the first call, when
    // no version has been stored yet.
    if (!cached_ || cachedVersion_ != t.Version()) {
        Vector3 o = t.TransformPoint({0, 0, 0});
        // Subtracting the transformed origin removes the translation and leaves where the unit x
        // axis lands, with rotation and scale included.
        Vector3 ax = t.TransformPoint({1, 0, 0}) - o;
        Vector3 ay = t.TransformPoint({0, 1, 0}) - o;
        localToWorld_ = {ax.x, ax.y, ay.x, ay.y, o.x, o.y};
        cachedVersion_ = t.Version();
        cached_ = true;
    }
    return localToWorld_;
}

Rect SpriteRenderer::Bounds() const {
    Rect local = LocalBounds();
    const Matrix2x3& m = LocalToWorld();
    // Under rotation or a negative scale any corner may be the extreme one, so all four are
    // compared.
    Vector2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.xMax(), local.y}),
                          m.Apply({local.xMax(), local.yMax()}), m.Apply({local.x, local.yMax()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (auto& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

std::shared_ptr<Material> SpriteRenderer::GetMaterial() {
    // A shared material assigned after the first call differs from the instance, so the next call
    // copies that one and adopts the new copy.
    if (!instance_ || sharedMaterial != instance_) {
        instance_ = std::make_shared<Material>(*SharedMaterial());
        instance_->name += " (Instance)";
        sharedMaterial = instance_;
    }
    return instance_;
}

std::shared_ptr<Material> SpriteRenderer::SharedMaterial() const {
    return sharedMaterial ? sharedMaterial : Material::DefaultSprite();
}

void SpriteRenderer::DrawWorld(SpriteBatch& batch) {
    const Material& material = sharedMaterial ? *sharedMaterial : *Material::DefaultSprite();
    Color tint = color * material.GetColor();
    SDL_Color c{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    // Tested after rounding, so a tint alpha below about 0.002 also counts as invisible and asks
    // for no texture.
    if (c.a == 0) return;
    // Looked at before the picture is asked for, which paints art on first use. A frame drawn only
    // when asked (a headless capture) paints no art it does not show. Frames drawn one after another
    // paint it all at the first, seen or not, so that play never stops to paint what comes into view.
    const bool drawnWhenAsked = Engine::Current().Headless() && !Renderer::Current().DrawEveryFrame();
    if (drawnWhenAsked && !batch.Shows(Bounds())) return;
    SDL_Texture* texture = sprite->Texture()->Native();
    if (!texture) return;

    Rect local = UnflippedRect();
    Vector2 spriteSize = sprite->Size();
    Vector2 repeats{1, 1};
    // A tiled width of 3 over a sprite 2 wide gives 1.5 repeats; a sprite without extent gives 0
    // rather than a division by zero.
    if (drawMode == SpriteDrawMode::Tiled)
        repeats = {spriteSize.x > 0 ? local.width / spriteSize.x : 0,
                   spriteSize.y > 0 ? local.height / spriteSize.y : 0};
    Vector2 offset = material.MainTextureOffset(), scale = material.MainTextureScale();
    RepeatPiece piecesX[TextureRepeat::kMaxPieces], piecesY[TextureRepeat::kMaxPieces];
    // The range is in texture repeats: offset 0.25, 1.5 repeats and scale 2 ask for 0.25 to 3.25.
    // In each piece, s0..s1 is the share of the drawn rectangle and f0..f1 the share of the
    // sprite's picture.
    int nx = TextureRepeat::Split(offset.x, offset.x + repeats.x * scale.x, piecesX);
    int ny = TextureRepeat::Split(offset.y, offset.y + repeats.y * scale.y, piecesY);

    // The sprite's rectangle in SDL's texture space (v down from the top edge).
    const Texture2D& tex = *sprite->Texture();
    Rect r = sprite->TextureRect();
    float w = static_cast<float>(tex.Width()), h = static_cast<float>(tex.Height());
    float u0 = r.x / w, u1 = r.xMax() / w;
    // The rectangle counts up from the bottom and v counts down from the top: y 16 and height 16
    // in a texture 64 high give vBottom 0.75 and vTop 0.5.
    float vBottom = 1.0f - r.y / h, vTop = 1.0f - r.yMax() / h;

    // The flip applies to local points before the transform, hence about the pivot. Starting from
    // LocalBounds instead would mirror twice.
    Matrix2x3 m = LocalToWorld() * Matrix2x3::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    for (int j = 0; j < ny; ++j) {
        const RepeatPiece& py = piecesY[j];
        float y0 = local.y + py.s0 * local.height, y1 = local.y + py.s1 * local.height;
        float vb = vBottom + py.f0 * (vTop - vBottom), vt = vBottom + py.f1 * (vTop - vBottom);
        for (int i = 0; i < nx; ++i) {
            const RepeatPiece& px = piecesX[i];
            float x0 = local.x + px.s0 * local.width, x1 = local.x + px.s1 * local.width;
            float ul = u0 + px.f0 * (u1 - u0), ur = u0 + px.f1 * (u1 - u0);
            Vector2 world[4] = {m.Apply({x0, y0}), m.Apply({x1, y0}), m.Apply({x1, y1}), m.Apply({x0, y1})};
            Vector2 uv[4] = {{ul, vb}, {ur, vb}, {ur, vt}, {ul, vt}};
            batch.Quad(texture, world, uv, c, &sprite->Texture());
        }
    }
}

}  // namespace engine
