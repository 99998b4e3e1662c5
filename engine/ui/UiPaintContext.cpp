/*
 * Draws a node's rectangles, images and triangles through SDL, in screen pixels. Points pass
 * through node_.frame.toScreen, whose y grows upwards, and are then flipped against the screen
 * height. ForEachClip runs a draw under the node's masks, once or in several bands. DrawPixelExact
 * and DrawImage return false when the caller has to draw another way; true can also mean there was
 * nothing to show. Drawn areas are reported to the renderer through NoteDrawn, except where
 * TakeCover has accepted a picture.
 */
#include "engine/ui/UiPaintContext.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/SoftwarePolygons.h"
#include "engine/render/ScaledTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Clamped before scaling, since a value beyond 1 would wrap in a byte; 0.5 becomes 127.5 and
// rounds to 128.
SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// False when the two share no pixel. `out` may be one of the inputs, as ForEachClip uses it to
// narrow its clip.
bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) { return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE; }

// Screen-space vertices of the triangles being drawn, kept between draws.
thread_local std::vector<SDL_Vertex> screenVertices;

// Copies with the colour as colour and alpha modulation; blending only where it shows.
void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color c,
          bool opaque) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, texture, &src, &dst);
    // These settings live on the texture, which other draws share. DrawTriangles sets none of them
    // and relies on finding blending on and the modulation neutral.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

}  // namespace

// Takes the lengths of (a, b) and (c, d), so a turned node keeps its scale: a = 0, b = 2 gives 2,
// just as a = 2, b = 0 does.
Vector2 UiPaintContext::PixelsPerUnit() const {
    const Matrix2x3& m = node_.frame.toScreen;
    return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
}

// Uses all four corners because a turned rectangle's extremes can lie at any of them; the result
// is the upright box around it. Edges are rounded rather than the size, so rectangles sharing an
// edge meet without a gap: 10.4 to 20.6 becomes 10 to 21, width 11.
SDL_Rect UiPaintContext::PixelBounds(const RectTransform::Frame& f) const {
    const Rect& r = f.rect;
    Vector2 corners[4] = {f.toScreen.Apply({r.x, r.y}), f.toScreen.Apply({r.xMax(), r.y}),
                          f.toScreen.Apply({r.x, r.yMax()}), f.toScreen.Apply({r.xMax(), r.yMax()})};
    const Rect bounds = Rect::Enclosing(corners);
    const float x0 = bounds.x, x1 = bounds.xMax(), y0 = bounds.y, y1 = bounds.yMax();
    // Pixel rows count from the top of the screen.
    int left = static_cast<int>(std::lround(x0)), right = static_cast<int>(std::lround(x1));
    // The upper edge has the larger y: at 500 on a screen 600 high it becomes row 100.
    int top = static_cast<int>(std::lround(screenSize_.y - y1)), bottom = static_cast<int>(std::lround(screenSize_.y - y0));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// `draw` may run not at all, once, or up to four times, so it must be repeatable and leave the
// clip rectangle alone. Inside means the overlap of all masks; Outside leaves the last mask out of
// that overlap and then cuts it away. With no masks both sides cover the screen.
template <class Draw>
void UiPaintContext::ForEachClip(MaskSide side, Draw draw) const {
    const auto& masks = *node_.masks;
    SDL_Rect screen{0, 0, static_cast<int>(screenSize_.x), static_cast<int>(screenSize_.y)};
    size_t inner = side == MaskSide::Outside && !masks.empty() ? masks.size() - 1 : masks.size();
    SDL_Rect clip = screen;
    for (size_t i = 0; i < inner; ++i)
        if (!Intersect(clip, PixelBounds(masks[i]), clip)) return;

    if (inner == masks.size()) {
        SDL_RenderSetClipRect(renderer_, &clip);
        draw();
    } else {
        // Outside the innermost mask: the clip region less the mask, as up to four bands.
        SDL_Rect m = PixelBounds(masks[inner]);
        int cx1 = clip.x + clip.w, cy1 = clip.y + clip.h, mx1 = m.x + m.w, my1 = m.y + m.h;
        // For a clip of 100 by 100 at the origin and a mask at (20, 30) sized 40 by 50, the bands
        // are 100x30 above, 100x20 below, 20x50 left and 40x50 right: 8000 pixels, which is 10000
        // less 2000. They do not overlap, so a translucent draw is not blended twice.
        SDL_Rect bands[4] = {{clip.x, clip.y, clip.w, m.y - clip.y},
                             {clip.x, my1, clip.w, cy1 - my1},
                             {clip.x, std::max(m.y, clip.y), m.x - clip.x, std::min(my1, cy1) - std::max(m.y, clip.y)},
                             {mx1, std::max(m.y, clip.y), cx1 - mx1, std::min(my1, cy1) - std::max(m.y, clip.y)}};
        for (SDL_Rect band : bands) {
            SDL_Rect part;
            // A mask reaching past the clip gives bands of zero or negative size, which are
            // skipped, or bands larger than the clip, which are cut to it.
            if (band.w <= 0 || band.h <= 0 || !Intersect(band, clip, part)) continue;
            SDL_RenderSetClipRect(renderer_, &part);
            draw();
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Takes three vertices per triangle, without indices. `pixels` is the texture's content for the
// software path; a texture passed without it goes to SDL.
void UiPaintContext::DrawTriangles(SDL_Texture* texture, std::span<const UiVertex> triangles, Color color,
                                   MaskSide side, const Texture2D* pixels) const {
    if (triangles.empty() || color.a <= 0) return;
    SDL_Color c = ToSdl(color);
    screenVertices.clear();
    for (const UiVertex& v : triangles) {
        Vector2 p = node_.frame.toScreen.Apply(v.position);
        screenVertices.push_back({{p.x, screenSize_.y - p.y}, c, {v.uv.x, v.uv.y}});
    }
    // Reads the first vertex, which the empty check above guarantees. For x from 10.2 to 20.7 the
    // area noted starts at 9 and is 11 + 3 = 14 wide.
    float x0 = screenVertices[0].position.x, x1 = x0, y0 = screenVertices[0].position.y, y1 = y0;
    for (const SDL_Vertex& v : screenVertices) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
    }
    // A pixel more on each side for the rasteriser's rounding.
    engine::Renderer::Current().NoteDrawn({static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                                   static_cast<int>(std::ceil(x1 - x0)) + 3, static_cast<int>(std::ceil(y1 - y0)) + 3});
    SDL_Surface* target = software_ && (!texture || pixels) ? engine::Renderer::Current().PolygonTarget() : nullptr;
    const std::vector<std::uint8_t>* texels = target && pixels ? &pixels->PixelsTopDown() : nullptr;
    // Texels are used only if there are exactly four bytes per pixel; with any other size
    // DrawPolygon could read past the end, so SDL draws instead.
    if (target && (!texture || (texels && texels->size() == static_cast<std::size_t>(pixels->Width()) *
                                                                static_cast<std::size_t>(pixels->Height()) * 4))) {
        const TexelSource source = texels ? TexelSource{texels->data(), pixels->Width(), pixels->Height()} : TexelSource{};
        ForEachClip(side, [&] {
            // DrawPolygon writes to the surface itself, where SDL's clipping does not apply, so
            // the rectangle ForEachClip has set is read back and passed on.
            SDL_Rect clip{0, 0, target->w, target->h};
            if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
            // One or two vertices left over at the end make no triangle and are ignored.
            for (std::size_t i = 0; i + 2 < screenVertices.size(); i += 3)
                DrawPolygon(*target, clip, source, &screenVertices[i], 3, c);
        });
        return;
    }
    ForEachClip(side, [&] {
        SDL_RenderGeometry(renderer_, texture, screenVertices.data(), static_cast<int>(screenVertices.size()),
                           nullptr, 0);
    });
}

// uv0 belongs to the top-left corner and uv1 to the bottom-right, while the local y grows upwards,
// so yMax pairs with uv0.y.
void UiPaintContext::DrawRect(SDL_Texture* texture, const Rect& r, Vector2 uv0, Vector2 uv1, Color color,
                              MaskSide side, const Texture2D* pixels) const {
    UiVertex tl{{r.x, r.yMax()}, uv0}, tr{{r.xMax(), r.yMax()}, {uv1.x, uv0.y}};
    UiVertex bl{{r.x, r.y}, {uv0.x, uv1.y}}, br{{r.xMax(), r.y}, uv1};
    // Top-left first: SDL's software renderer turns such a pair of triangles into a blit, and reads
    // the wrong texture rectangle when the pair starts at another corner.
    const UiVertex quad[6] = {tl, tr, br, tl, br, bl};
    DrawTriangles(texture, quad, color, side, pixels);
}


// False for a turned, skewed, mirrored or zero-sized frame; written as !(x > 0), the tests refuse
// NaN as well. The result is not rounded, and its y is taken from the upper edge because rows
// count downwards.
bool UiPaintContext::UprightPixels(const Rect& local, SDL_FRect& out) const {
    const Matrix2x3& m = node_.frame.toScreen;
    if (m.b != 0 || m.c != 0 || !(m.a > 0) || !(m.d > 0)) return false;
    Vector2 lo = m.Apply({local.x, local.y}), hi = m.Apply({local.xMax(), local.yMax()});
    out = {lo.x, screenSize_.y - hi.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

// Any mask gives false, even one larger than the screen.
bool UiPaintContext::CoversScreen(const Rect& local) const {
    SDL_FRect f;
    if (!node_.masks->empty() || !UprightPixels(local, f)) return false;
    // Rounded as DrawImage rounds its edges.
    return std::lround(f.x) <= 0 && std::lround(f.y) <= 0 && std::lround(f.x + f.w) >= std::lround(screenSize_.x) &&
           std::lround(f.y + f.h) >= std::lround(screenSize_.y);
}

// Copies texels one to one, rounding only the position, so the picture is neither scaled nor
// filtered. False means the frame is not upright; an empty or invisible picture gives true, as
// there is nothing left to draw. Only the top-left width by height is read, so padding in a larger
// texture stays out.
bool UiPaintContext::DrawPixelExact(SDL_Texture* texture, int width, int height, Vector2 localTopLeft, Color color,
                                    MaskSide side) const {
    const Matrix2x3& m = node_.frame.toScreen;
    if (m.b != 0 || m.c != 0 || !(m.a > 0) || !(m.d > 0)) return false;
    if (!texture || width <= 0 || height <= 0 || color.a <= 0) return true;
    Vector2 p = m.Apply(localTopLeft);
    SDL_Rect dst{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(screenSize_.y - p.y)), width, height};
    SDL_Rect src{0, 0, width, height};
    SDL_Color c = ToSdl(color);
    engine::Renderer::Current().NoteDrawn(dst);
    ForEachClip(side, [&] { Copy(renderer_, texture, src, dst, c, false); });
    return true;
}

// Stretches `part` of the texture over `local` and shows the slice between the fractions fromX and
// toX of its width. False asks the caller to draw it as triangles instead: for a frame that is not
// upright, or a partial fill without the software renderer.
bool UiPaintContext::DrawImage(Texture2D& texture, const SDL_Rect& part, const Rect& local, float fromX, float toX,
                               Color color, MaskSide side, ScaledTexture& scaled) const {
    SDL_FRect f;
    if (!UprightPixels(local, f)) return false;
    if (color.a <= 0 || !(toX > fromX)) return true;
    // Whole pixels: the edges land where the rasteriser would put them.
    int x0 = static_cast<int>(std::lround(f.x)), x1 = static_cast<int>(std::lround(f.x + f.w));
    int y0 = static_cast<int>(std::lround(f.y)), y1 = static_cast<int>(std::lround(f.y + f.h));
    int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return true;
    SDL_Color c = ToSdl(color);
    if (!software_) {
        // A GPU scales and filters for free: the source texture straight. A partial fill keeps its
        // exact texture coordinates as triangles.
        if (fromX > 0 || toX < 1) return false;
        SDL_Texture* native = texture.Native();
        if (!native) return true;
        SDL_Rect dst{x0, y0, w, h};
        engine::Renderer::Current().NoteDrawn(dst);
        ForEachClip(side, [&] { Copy(renderer_, native, part, dst, c, texture.Opaque()); });
        return true;
    }
    // The colour goes into the scaled copy; only a fading alpha is modulated.
    SDL_Texture* copy = scaled.Get(texture, part, w, h, c);
    // The copy already contains the colour, so modulating by it again would tint twice.
    c = {255, 255, 255, c.a};
    if (!copy) {
        engine::Renderer::Current().NoteDrawn({0, 0, 0, 0});  // drew nothing; a skipped clear happens now
        return true;
    }
    // The copy has the full width whatever the fill, so a moving bar only shifts these columns: at
    // w = 200, 0.25 to 0.5 shows columns 50 to 100.
    int c0 = static_cast<int>(std::lround(fromX * static_cast<float>(w)));
    int c1 = static_cast<int>(std::lround(toX * static_cast<float>(w)));
    if (c1 <= c0) return true;
    SDL_Rect src{c0, 0, c1 - c0, h};
    SDL_Rect dst{x0 + c0, y0, c1 - c0, h};
    engine::Renderer& renderer = engine::Renderer::Current();
    // Filled by TakeCover and kept between draws, so its storage is reused.
    static thread_local std::vector<SDL_Rect> restore;
    if (renderer.TakeCover(copy, dst, restore)) {
        // The frame's full-screen picture, unchanged: only where the frame before drew over it.
        if (restore.empty()) {
            Copy(renderer_, copy, src, dst, c, true);
            return true;
        }
        for (const SDL_Rect& r : restore) {
            SDL_Rect part;
            if (!Intersect(r, dst, part)) continue;
            // Maps the piece back into the copy. With dst.x at -10, a piece starting at screen
            // column 0 reads from column 10 of the slice. Both rectangles have the same size, so
            // nothing is rescaled.
            SDL_Rect from{src.x + part.x - dst.x, src.y + part.y - dst.y, part.w, part.h};
            Copy(renderer_, copy, from, part, c, true);
        }
        return true;
    }
    renderer.NoteDrawn(dst);
    // Opacity is asked of the scaled copy, not of the source texture, because the copy is what
    // gets blended.
    ForEachClip(side, [&] { Copy(renderer_, copy, src, dst, c, scaled.Opaque()); });
    return true;
}

}  // namespace engine
