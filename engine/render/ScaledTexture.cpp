#include "engine/render/ScaledTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// Source positions of the copy's pixel centres along one axis: the lower texel and the weight of
// the next one. Clamped to the part's edge texels, as a GPU samples a texture clamped to its edge.
struct Tap {
    int i0, i1;
    std::uint32_t w;  // of i1, in 256ths
};

void Taps(int from, int count, int size, bool smooth, std::vector<Tap>& out) {
    out.resize(static_cast<size_t>(size));
    float step = static_cast<float>(count) / static_cast<float>(size);
    for (int x = 0; x < size; ++x) {
        float u = (static_cast<float>(x) + 0.5f) * step;
        Tap& t = out[static_cast<size_t>(x)];
        if (!smooth) {
            int i = std::min(count - 1, static_cast<int>(u));
            t = {from + i, from + i, 0u};
            continue;
        }
        float p = u - 0.5f;
        int i = static_cast<int>(std::floor(p));
        auto w = static_cast<std::uint32_t>(std::lround((p - static_cast<float>(i)) * 256.0f));
        int a = std::clamp(i, 0, count - 1), b = std::clamp(i + 1, 0, count - 1);
        t = {from + a, from + b, std::min(w, 256u)};
    }
}

}  // namespace

SDL_Texture* ScaledTexture::Get(Texture2D& source, const SDL_Rect& part, int width, int height, SDL_Color tint) {
    if (width <= 0 || height <= 0 || part.w <= 0 || part.h <= 0) return nullptr;
    if (part.x < 0 || part.y < 0 || part.x + part.w > source.Width() || part.y + part.h > source.Height())
        return nullptr;
    Renderer& renderer = Renderer::Current();
    bool smooth = source.filterMode == FilterMode::Bilinear;
    bool same = handle_ && source_ == &source && sourceVersion_ == source.Version() &&
                generation_ == renderer.Generation() && SDL_RectEquals(&part_, &part) && width_ == width &&
                height_ == height && smooth_ == smooth && tint_.r == tint.r && tint_.g == tint.g && tint_.b == tint.b;
    if (same) return handle_.get();

    static thread_local std::vector<Tap> across, down;
    Taps(part.x, part.w, width, smooth, across);
    Taps(part.y, part.h, height, smooth, down);
    const std::vector<std::uint8_t>& src = source.PixelsTopDown();
    auto stride = static_cast<size_t>(source.Width()) * 4;
    // Only while uploading: the texture keeps its own copy.
    static thread_local std::vector<std::uint32_t> pixels;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    bool opaque = true;
    const std::uint32_t tints[3] = {tint.r, tint.g, tint.b};
    std::uint32_t* out = pixels.data();
    for (const Tap& ty : down) {
        const std::uint8_t* row0 = src.data() + static_cast<size_t>(ty.i0) * stride;
        const std::uint8_t* row1 = src.data() + static_cast<size_t>(ty.i1) * stride;
        for (const Tap& tx : across) {
            const std::uint8_t* p00 = row0 + static_cast<size_t>(tx.i0) * 4;
            const std::uint8_t* p01 = row0 + static_cast<size_t>(tx.i1) * 4;
            const std::uint8_t* p10 = row1 + static_cast<size_t>(tx.i0) * 4;
            const std::uint8_t* p11 = row1 + static_cast<size_t>(tx.i1) * 4;
            std::uint32_t v[4];
            for (int c = 0; c < 4; ++c) {
                std::uint32_t top = p00[c] * (256 - tx.w) + p01[c] * tx.w;
                std::uint32_t bottom = p10[c] * (256 - tx.w) + p11[c] * tx.w;
                v[c] = (top * (256 - ty.w) + bottom * ty.w + 32768) >> 16;
            }
            for (int c = 0; c < 3; ++c) v[c] = (v[c] * tints[c] + 127) / 255;
            opaque = opaque && v[3] == 255;
            *out++ = (v[3] << 24) | (v[0] << 16) | (v[1] << 8) | v[2];  // ARGB, the offscreen surface's own
        }
    }
    handle_ = renderer.CreateTexture(width, height, reinterpret_cast<const std::uint8_t*>(pixels.data()), width * 4,
                                     smooth, SDL_PIXELFORMAT_ARGB8888);
    source_ = &source;
    sourceVersion_ = source.Version();
    generation_ = renderer.Generation();
    part_ = part;
    width_ = width;
    height_ = height;
    smooth_ = smooth;
    opaque_ = opaque;
    tint_ = tint;
    return handle_.get();
}

}  // namespace engine
