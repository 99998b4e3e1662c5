#include "engine/render/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/SoftwareBlend.h"
#include "engine/render/SoftwarePolygons.h"
#include "engine/render/Texture2D.h"

namespace engine {

void SpriteBatch::Begin(SDL_Renderer* renderer, const Matrix2x3& worldToPixels, bool copyUprightQuads,
                        SDL_Surface* polygonTarget) {
    renderer_ = renderer;
    polygonTarget_ = polygonTarget;
    worldToPixels_ = worldToPixels;
    copyUpright_ = copyUprightQuads;
    output_ = {0, 0};
    if (renderer) SDL_GetRendererOutputSize(renderer, &output_.x, &output_.y);
    if (copyUpright_) copies_.BeginPass();
    texture_ = nullptr;
    clearPending_ = false;
    vertices_.clear();
    indices_.clear();
}

bool SpriteBatch::TryCopy(SDL_Texture* texture, const Vector2 (&p)[4], const Vector2 (&uv)[4],
                          SDL_Color color, const std::shared_ptr<Texture2D>* source) {
    // Upright and unmirrored on screen (lower-left corner first, y down), and so in the texture.
    bool upright = p[0].y == p[1].y && p[0].x == p[3].x && p[2].x > p[0].x && p[2].y < p[0].y;
    bool straight = uv[0].y == uv[1].y && uv[0].x == uv[3].x && uv[2].x > uv[0].x && uv[2].y < uv[0].y;
    if (!upright || !straight) return false;
    int tw = 0, th = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    float sx = uv[0].x * tw, sy = uv[2].y * th, sw = (uv[2].x - uv[0].x) * tw, sh = (uv[0].y - uv[2].y) * th;
    SDL_FRect dst{p[0].x, p[2].y, p[2].x - p[0].x, p[0].y - p[2].y};
    // A copy reads whole texels only. A part cut between texels (the last cell of a tiled picture,
    // a scrolled one) is copied as the whole texels around it, placed so that the part lands where
    // it belongs and clipped to it: the triangle path costs several times a copy per pixel.
    constexpr float tolerance = 1e-3f;
    const float x0 = std::floor(sx + tolerance), y0 = std::floor(sy + tolerance);
    const float x1 = std::ceil(sx + sw - tolerance), y1 = std::ceil(sy + sh - tolerance);
    const bool whole = std::fabs(x0 - sx) <= tolerance && std::fabs(y0 - sy) <= tolerance &&
                       std::fabs(x1 - (sx + sw)) <= tolerance && std::fabs(y1 - (sy + sh)) <= tolerance;
    SDL_Rect src{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    if (src.w <= 0 || src.h <= 0) return false;
    SDL_Rect clip{0, 0, 0, 0};
    if (!whole) {
        if (SDL_RenderIsClipEnabled(renderer_)) return false;  // one clip at a time
        clip = {static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                static_cast<int>(std::lround(dst.x + dst.w)) - static_cast<int>(std::lround(dst.x)),
                static_cast<int>(std::lround(dst.y + dst.h)) - static_cast<int>(std::lround(dst.y))};
        if (clip.w <= 0 || clip.h <= 0) return true;  // covers no pixel
        const float perTexelX = dst.w / sw, perTexelY = dst.h / sh;
        dst = {dst.x - (sx - x0) * perTexelX, dst.y - (sy - y0) * perTexelY, (x1 - x0) * perTexelX,
               (y1 - y0) * perTexelY};
    }
    Flush();
    if (!whole) SDL_RenderSetClipRect(renderer_, &clip);
    CopyRect(texture, src, dst, color, source, whole ? nullptr : &clip);
    if (!whole) SDL_RenderSetClipRect(renderer_, nullptr);
    return true;
}

bool SpriteBatch::TryPolygon(SDL_Texture* texture, const Vector2 (&p)[4], const Vector2 (&uv)[4], SDL_Color color,
                             const std::shared_ptr<Texture2D>* source) {
    if (!source || !*source || SDL_GetRenderTarget(renderer_)) return false;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND) return false;
    const Texture2D& picture = **source;
    const std::vector<std::uint8_t>& pixels = picture.PixelsTopDown();
    if (pixels.size() != static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()) * 4)
        return false;
    ClearIfPending();
    Flush();
    SDL_RenderFlush(renderer_);
    SDL_Rect clip{0, 0, polygonTarget_->w, polygonTarget_->h};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_Vertex corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = SDL_Vertex{{p[i].x, p[i].y}, color, {uv[i].x, uv[i].y}};
    DrawPolygon(*polygonTarget_, clip, {pixels.data(), picture.Width(), picture.Height()}, corners, 4, color);
    ++drawCalls_;
    return true;
}

void SpriteBatch::CopyRect(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color,
                           const std::shared_ptr<Texture2D>* source, const SDL_Rect* clip) {
    if (source && keepStretch_ && CopyKeptStretch(texture, src, dst, color, *source, clip)) return;
    ClearIfPending();
    if (source && StretchIntoTarget(texture, src, dst, color, *source)) return;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ++drawCalls_;
}

bool SpriteBatch::StretchIntoTarget(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color,
                                    const std::shared_ptr<Texture2D>& source) {
    // SDL makes temporary pictures for a blended linear stretch, and for any stretch that crosses
    // the edge of the output; other stretches it draws as well as this would.
    if (!polygonTarget_ || !source || SDL_GetRenderTarget(renderer_)) return false;
    const int width = static_cast<int>(dst.w), height = static_cast<int>(dst.h);
    if (width == src.w && height == src.h) return false;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (SDL_GetTextureScaleMode(texture, &mode) != 0 || SDL_GetTextureBlendMode(texture, &blend) != 0 ||
        blend != SDL_BLENDMODE_BLEND)
        return false;
    const int atX = static_cast<int>(dst.x), atY = static_cast<int>(dst.y);
    const bool crossesEdge = atX < 0 || atY < 0 || atX + width > polygonTarget_->w || atY + height > polygonTarget_->h;
    if (mode != SDL_ScaleModeLinear && !crossesEdge) return false;
    const Texture2D& picture = *source;
    const std::vector<std::uint8_t>& pixels = picture.PixelsTopDown();
    const int tw = picture.Width(), th = picture.Height();
    if (pixels.size() != static_cast<std::size_t>(tw) * static_cast<std::size_t>(th) * 4) return false;
    SDL_RenderFlush(renderer_);
    SDL_Rect clip{0, 0, polygonTarget_->w, polygonTarget_->h};
    if (SDL_RenderIsClipEnabled(renderer_)) SDL_RenderGetClipRect(renderer_, &clip);
    // Placed at whole pixels, as SDL places a copy. The part's own texels only: a stretch of part
    // of an atlas never samples its neighbours.
    const float x0 = static_cast<float>(static_cast<int>(dst.x)), y0 = static_cast<float>(static_cast<int>(dst.y));
    const float x1 = x0 + static_cast<float>(width), y1 = y0 + static_cast<float>(height);
    if (src.x < 0 || src.y < 0 || src.x + src.w > tw || src.y + src.h > th) return false;
    const std::uint8_t* first = pixels.data() + (static_cast<std::size_t>(src.y) * static_cast<std::size_t>(tw) + src.x) * 4;
    const SDL_Vertex corners[4] = {{{x0, y1}, color, {0, 1}}, {{x1, y1}, color, {1, 1}},
                                   {{x1, y0}, color, {1, 0}}, {{x0, y0}, color, {0, 0}}};
    DrawPolygon(*polygonTarget_, clip, {first, src.w, src.h, mode == SDL_ScaleModeLinear, tw}, corners, 4, color);
    ++drawCalls_;
    return true;
}

bool SpriteBatch::CopyKeptStretch(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color,
                                  const std::shared_ptr<Texture2D>& source, const SDL_Rect* clip) {
    // The software renderer places a copy at whole pixels, its size cut down to whole pixels.
    const int width = static_cast<int>(dst.w), height = static_cast<int>(dst.h);
    if (width == src.w && height == src.h) return false;  // not stretched: nothing to keep
    // A linear stretch comes out the same kept or not; a nearest one is blended as it is sampled.
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(texture, &mode) != 0 || mode != SDL_ScaleModeLinear) return false;
    // The pixels of the copy that show: where it is placed (whole pixels), within the clip.
    const int atX = static_cast<int>(dst.x), atY = static_cast<int>(dst.y);
    SDL_Rect shown{0, 0, width, height};
    if (clip) {
        const SDL_Rect placed{clip->x - atX, clip->y - atY, clip->w, clip->h};
        SDL_IntersectRect(&placed, &shown, &shown);
    }
    ScaledCopies::Opacity opacity;
    SDL_Texture* kept = copies_.Find(renderer_, texture, source, src, width, height, color, opacity);
    if (!kept) return false;
    // The tint is in the copy's pixels: a plain copy, or a blend without modulation. The renderer
    // draws the copy in its one blend mode; plain rows are copied straight into its picture when
    // there is one, since both give the very same pixels and a second mode would cost a remap.
    const bool straight = polygonTarget_ && polygonTarget_->format->format == SDL_PIXELFORMAT_ARGB8888;
    ScaledCopies::Pixels pixels = straight ? ScaledCopies::PixelsOf(kept) : ScaledCopies::Pixels{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    if (pixels.data) SDL_SetTextureBlendMode(kept, blend);
    SDL_Rect visible{0, 0, polygonTarget_ ? polygonTarget_->w : 0, polygonTarget_ ? polygonTarget_->h : 0};
    if (pixels.data && SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect rendererClip;
        SDL_RenderGetClipRect(renderer_, &rendererClip);
        SDL_IntersectRect(&visible, &rendererClip, &visible);
    }
    // Plain where it shows: the pass's clear is needed only around it, as the copy paints over
    // the rest.
    const bool plainCopy = pixels.data && !SDL_HasIntersection(&opacity.translucent, &shown) && !clip &&
                           !SDL_RenderIsClipEnabled(renderer_);
    if (plainCopy && clearPending_)
        ClearAround({atX, atY, width, height});
    else
        ClearIfPending();
    bool flushed = false;
    auto copyRows = [&](int top, int rows, bool plain) {
        if (rows <= 0) return;
        const SDL_Rect from{0, top, width, rows};
        const SDL_Rect to{atX, atY + top, width, rows};
        if (!pixels.data) {
            SDL_SetTextureBlendMode(kept, plain ? SDL_BLENDMODE_NONE : blend);
            SDL_RenderCopy(renderer_, kept, &from, &to);
            return;
        }
        // Blended here only where it gives SDL's own pixels.
        if (!plain && (blend != SDL_BLENDMODE_BLEND || !CanBlendLikeSdl())) {
            SDL_RenderCopy(renderer_, kept, &from, &to);
            return;
        }
        SDL_Rect shownRows;
        if (!SDL_IntersectRect(&to, &visible, &shownRows)) return;
        if (!flushed) {
            Flush();
            SDL_RenderFlush(renderer_);
            flushed = true;
        }
        const std::uint8_t* in = pixels.data + static_cast<std::ptrdiff_t>(shownRows.y - atY) * pixels.pitch +
                                 static_cast<std::ptrdiff_t>(shownRows.x - atX) * 4;
        std::uint8_t* out = static_cast<std::uint8_t*>(polygonTarget_->pixels) +
                            static_cast<std::ptrdiff_t>(shownRows.y) * polygonTarget_->pitch +
                            static_cast<std::ptrdiff_t>(shownRows.x) * 4;
        if (!plain) {
            BlendRows(in, pixels.pitch, out, polygonTarget_->pitch, shownRows.w, shownRows.h);
            return;
        }
        const std::size_t bytes = static_cast<std::size_t>(shownRows.w) * 4;
        for (int y = 0; y < shownRows.h; ++y)
            std::memcpy(out + static_cast<std::ptrdiff_t>(y) * polygonTarget_->pitch,
                        in + static_cast<std::ptrdiff_t>(y) * pixels.pitch, bytes);
    };
    constexpr int kFewestPlainRows = 8;  // a band of opaque rows worth a copy of its own
    const SDL_Rect band{0, opacity.bandTop, width, opacity.bandRows};
    SDL_Rect shownBand;
    if (!SDL_HasIntersection(&opacity.translucent, &shown)) {
        copyRows(0, height, true);
    } else if (opacity.bandRows >= kFewestPlainRows && SDL_IntersectRect(&band, &shown, &shownBand) &&
               shownBand.h >= kFewestPlainRows) {
        // Blended above and below the band of opaque rows, copied plainly within it.
        copyRows(0, opacity.bandTop, false);
        copyRows(opacity.bandTop, opacity.bandRows, true);
        copyRows(opacity.bandTop + opacity.bandRows, height - opacity.bandTop - opacity.bandRows, false);
    } else {
        copyRows(0, height, false);
    }
    ++drawCalls_;
    return true;
}

bool SpriteBatch::Shows(const Rect& world) const {
    if (output_.x <= 0 || output_.y <= 0) return true;
    const Vector2 pixels[4] = {worldToPixels_.Apply({world.x, world.y}), worldToPixels_.Apply({world.xMax(), world.y}),
                               worldToPixels_.Apply({world.xMax(), world.yMax()}),
                               worldToPixels_.Apply({world.x, world.yMax()})};
    // The spare pixel covers rounding between this and the quads drawn within the rectangle, which
    // Quad drops when wholly off the output.
    constexpr float kSpare = 1.0f;
    const Rect bounds = Rect::Enclosing(pixels);
    return !(bounds.xMax() < -kSpare || bounds.yMax() < -kSpare ||
             bounds.x > static_cast<float>(output_.x) + kSpare || bounds.y > static_cast<float>(output_.y) + kSpare);
}

void SpriteBatch::Quad(SDL_Texture* texture, const Vector2 (&world)[4], const Vector2 (&uv)[4],
                       SDL_Color color, const std::shared_ptr<Texture2D>* source, bool keepStretch) {
    Vector2 pixels[4];
    for (int i = 0; i < 4; ++i) pixels[i] = worldToPixels_.Apply(world[i]);
    // Wholly outside the output: nothing to draw (SDL would still stretch it through a temporary
    // picture on the software renderer).
    const Rect bounds = Rect::Enclosing(pixels);
    if (output_.x > 0 && output_.y > 0 &&
        (bounds.xMax() < 0 || bounds.yMax() < 0 || bounds.x > static_cast<float>(output_.x) ||
         bounds.y > static_cast<float>(output_.y)))
        return;
    keepStretch_ = keepStretch;
    if (copyUpright_ && TryCopy(texture, pixels, uv, color, source)) return;
    if (polygonTarget_ && TryPolygon(texture, pixels, uv, color, source)) return;
    ClearIfPending();
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(
            SDL_Vertex{SDL_FPoint{pixels[i].x, pixels[i].y}, color, SDL_FPoint{uv[i].x, uv[i].y}});
    // Upper-left first: SDL 2.26's software renderer takes a two-triangle rectangle that starts at
    // the lower-left corner for a blit and samples the wrong part of the texture.
    for (int i : {3, 2, 1, 3, 1, 0}) indices_.push_back(base + i);
}

void SpriteBatch::ClearIfPending() {
    if (!clearPending_) return;
    clearPending_ = false;
    FillClear(nullptr, 0);
}

void SpriteBatch::ClearAround(const SDL_Rect& covered) {
    clearPending_ = false;
    const SDL_Rect output{0, 0, output_.x, output_.y};
    SDL_Rect c;
    if (!SDL_IntersectRect(&covered, &output, &c)) {
        FillClear(nullptr, 0);
        return;
    }
    const SDL_Rect bands[4] = {{0, 0, output.w, c.y},
                               {0, c.y + c.h, output.w, output.h - c.y - c.h},
                               {0, c.y, c.x, c.h},
                               {c.x + c.w, c.y, output.w - c.x - c.w, c.h}};
    SDL_Rect shown[4];
    int count = 0;
    for (const SDL_Rect& band : bands)
        if (band.w > 0 && band.h > 0) shown[count++] = band;
    if (count > 0) FillClear(shown, count);
}

void SpriteBatch::FillClear(const SDL_Rect* rects, int count) {
    Flush();
    Uint8 r, g, b, a;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    SDL_SetRenderDrawColor(renderer_, clearColour_.r, clearColour_.g, clearColour_.b, clearColour_.a);
    if (!rects) {
        SDL_RenderClear(renderer_);
    } else {
        // Without blending, as a clear fills.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRects(renderer_, rects, count);
    }
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
}

void SpriteBatch::Flush() {
    if (!renderer_ || indices_.empty()) return;
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
