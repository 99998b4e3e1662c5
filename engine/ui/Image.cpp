#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/ui/UiPaintContext.h"

namespace engine {

namespace {

ProcessLocal<std::shared_ptr<Material>> defaultMaterial;

struct Source {
    SDL_Texture* texture = nullptr;
    Vector2 uv0{0, 0}, uv1{1, 1};  // top-left and bottom-right in texture space
    Texture2D* image = nullptr;
    SDL_Rect part{0, 0, 0, 0};     // in the image's pixels, rows from the top; empty: not whole pixels
};

// The sprite's rectangle in texture pixels from the top, when it lies on whole pixels.
SDL_Rect WholePixels(const Rect& r, int textureHeight) {
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    if (!whole(r.x) || !whole(r.y) || !whole(r.width) || !whole(r.height)) return {0, 0, 0, 0};
    int x = static_cast<int>(std::lround(r.x)), w = static_cast<int>(std::lround(r.width));
    int h = static_cast<int>(std::lround(r.height));
    int y = textureHeight - static_cast<int>(std::lround(r.y)) - h;
    return {x, y, w, h};
}

// Where a point of the unit square (0..1 across the rectangle, y up) lands in local units and uv.
UiVertex At(const Rect& r, const Source& s, float fx, float fy) {
    return {{r.x + r.width * fx, r.y + r.height * fy},
            {s.uv0.x + (s.uv1.x - s.uv0.x) * fx, s.uv1.y + (s.uv0.y - s.uv1.y) * fy}};
}

// The part of the rectangle a radial fill shows, as a fan of triangles around the centre, in a
// buffer kept between calls.
const std::vector<UiVertex>& RadialFan(const Rect& r, const Source& s, float amount, bool clockwise) {
    // Points on the square [-1, 1]^2, measured clockwise from straight up.
    auto edgePoint = [&](float angle) {
        float dx = std::sin(angle), dy = std::cos(angle);
        float k = std::max(std::fabs(dx), std::fabs(dy));
        return Vector2{dx / k, dy / k};
    };
    constexpr float quarter = Mathf::PI / 2;
    float end = amount * 4 * quarter;
    static thread_local std::vector<Vector2> rim;
    rim.clear();
    rim.push_back(edgePoint(0));
    for (float corner = quarter / 2; corner < end; corner += quarter) rim.push_back(edgePoint(corner));
    rim.push_back(edgePoint(end));

    static thread_local std::vector<UiVertex> tris;
    tris.clear();
    auto vertex = [&](Vector2 p) {
        float x = clockwise ? p.x : -p.x;
        return At(r, s, (x + 1) / 2, (p.y + 1) / 2);
    };
    UiVertex centre = vertex({0, 0});
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        tris.push_back(centre);
        tris.push_back(vertex(rim[i]));
        tris.push_back(vertex(rim[i + 1]));
    }
    return tris;
}

}  // namespace

std::shared_ptr<Material> Image::DefaultMaterial() {
    if (!defaultMaterial.Value()) defaultMaterial = std::make_shared<Material>("Interface Default");
    return defaultMaterial.Value();
}

std::shared_ptr<Material> Image::MaterialForRendering() const { return material ? material : DefaultMaterial(); }

bool Image::PaintsScreenOpaquely(const UiPaintContext& context) const {
    if (fillMethod != FillMethod::None) return false;
    std::shared_ptr<Material> m = MaterialForRendering();
    Color c = DrawColor(context.Node().alpha);
    if (m) c = c * m->GetColor();
    if (c.a < 1 || (m && m->GetInt("_StencilComp") == kStencilNotEqual)) return false;
    Texture2D* image = sprite ? sprite->Texture().get() : texture.get();
    if (!image || !image->Opaque()) return false;
    if (sprite && WholePixels(sprite->TextureRect(), image->Height()).w <= 0) return false;
    return context.CoversScreen(context.Node().frame.rect);
}

void Image::Paint(const UiPaintContext& context) {
    std::shared_ptr<Material> m = MaterialForRendering();
    Color c = DrawColor(context.Node().alpha);
    if (m) c = c * m->GetColor();
    MaskSide side = m && m->GetInt("_StencilComp") == kStencilNotEqual ? MaskSide::Outside : MaskSide::Inside;

    Source s;
    if (sprite && sprite->Texture()) {
        Texture2D& t = *sprite->Texture();
        s.texture = t.Native();
        Rect tr = sprite->TextureRect();
        float w = static_cast<float>(t.Width()), h = static_cast<float>(t.Height());
        s.uv0 = {tr.x / w, 1 - tr.yMax() / h};
        s.uv1 = {tr.xMax() / w, 1 - tr.y / h};
        s.image = &t;
        s.part = WholePixels(tr, t.Height());
    } else if (texture) {
        s.texture = texture->Native();
        s.image = texture.get();
        s.part = {0, 0, texture->Width(), texture->Height()};
    }

    Rect r = context.Node().frame.rect;
    float amount = Mathf::Clamp01(fillAmount);
    // A picture on whole texels goes straight (scaled once on the software renderer).
    bool straight = s.texture && s.image && s.part.w > 0;
    switch (fillMethod) {
        case FillMethod::None:
            if (straight && context.DrawImage(*s.image, s.part, r, 0, 1, c, side, scaled_)) return;
            context.DrawRect(s.texture, r, s.uv0, s.uv1, c, side, s.image);
            return;
        case FillMethod::Horizontal: {
            if (amount <= 0) return;
            float from = fillOrigin == FillOrigin::Left ? 0 : 1 - amount;
            float to = from + amount;
            if (straight && context.DrawImage(*s.image, s.part, r, from, to, c, side, scaled_)) return;
            UiVertex bl = At(r, s, from, 0), br = At(r, s, to, 0), tr = At(r, s, to, 1), tl = At(r, s, from, 1);
            const UiVertex quad[6] = {tl, tr, br, tl, br, bl};  // top-left first, as in DrawRect
            context.DrawTriangles(s.texture, quad, c, side, s.image);
            return;
        }
        case FillMethod::Radial:
            if (amount <= 0) return;
            context.DrawTriangles(s.texture, RadialFan(r, s, amount, fillClockwise), c, side, s.image);
            return;
    }
}

}  // namespace engine
