#include "engine/ui/UiPaintContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) { return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE; }

}  // namespace

Vector2 UiPaintContext::PixelsPerUnit() const {
    const Matrix2x3& m = node_.frame.toScreen;
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

SDL_Rect UiPaintContext::PixelBounds(const RectTransform::Frame& f) const {
    const Rect& r = f.rect;
    Vector2 corners[4] = {f.toScreen.Apply({r.x, r.y}), f.toScreen.Apply({r.xMax(), r.y}),
                          f.toScreen.Apply({r.x, r.yMax()}), f.toScreen.Apply({r.xMax(), r.yMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vector2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    // Pixel rows count from the top of the screen.
    int left = static_cast<int>(std::lround(x0)), right = static_cast<int>(std::lround(x1));
    int top = static_cast<int>(std::lround(screenSize_.y - y1)), bottom = static_cast<int>(std::lround(screenSize_.y - y0));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void UiPaintContext::Submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices) const {
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void UiPaintContext::DrawTriangles(SDL_Texture* texture, const std::vector<UiVertex>& triangles, Color color,
                                   MaskSide side) const {
    if (triangles.empty() || color.a <= 0) return;
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(triangles.size());
    for (const UiVertex& v : triangles) {
        Vector2 p = node_.frame.toScreen.Apply(v.position);
        vertices.push_back({{p.x, screenSize_.y - p.y}, c, {v.uv.x, v.uv.y}});
    }

    const auto& masks = *node_.masks;
    SDL_Rect screen{0, 0, static_cast<int>(screenSize_.x), static_cast<int>(screenSize_.y)};
    size_t inner = side == MaskSide::Outside && !masks.empty() ? masks.size() - 1 : masks.size();
    SDL_Rect clip = screen;
    for (size_t i = 0; i < inner; ++i)
        if (!Intersect(clip, PixelBounds(masks[i]), clip)) return;

    if (inner == masks.size()) {
        SDL_RenderSetClipRect(renderer_, &clip);
        Submit(texture, vertices);
    } else {
        // Outside the innermost mask: the clip region less the mask, as up to four bands.
        SDL_Rect m = PixelBounds(masks[inner]);
        int cx1 = clip.x + clip.w, cy1 = clip.y + clip.h, mx1 = m.x + m.w, my1 = m.y + m.h;
        SDL_Rect bands[4] = {{clip.x, clip.y, clip.w, m.y - clip.y},
                             {clip.x, my1, clip.w, cy1 - my1},
                             {clip.x, std::max(m.y, clip.y), m.x - clip.x, std::min(my1, cy1) - std::max(m.y, clip.y)},
                             {mx1, std::max(m.y, clip.y), cx1 - mx1, std::min(my1, cy1) - std::max(m.y, clip.y)}};
        for (SDL_Rect band : bands) {
            SDL_Rect part;
            if (band.w <= 0 || band.h <= 0 || !Intersect(band, clip, part)) continue;
            SDL_RenderSetClipRect(renderer_, &part);
            Submit(texture, vertices);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void UiPaintContext::DrawRect(SDL_Texture* texture, const Rect& r, Vector2 uv0, Vector2 uv1, Color color,
                              MaskSide side) const {
    UiVertex tl{{r.x, r.yMax()}, uv0}, tr{{r.xMax(), r.yMax()}, {uv1.x, uv0.y}};
    UiVertex bl{{r.x, r.y}, {uv0.x, uv1.y}}, br{{r.xMax(), r.y}, uv1};
    // Top-left first: SDL's software renderer turns such a pair of triangles into a blit, and reads
    // the wrong texture rectangle when the pair starts at another corner.
    DrawTriangles(texture, {tl, tr, br, tl, br, bl}, color, side);
}

}  // namespace engine
