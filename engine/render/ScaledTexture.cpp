#include "engine/render/ScaledTexture.h"

#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface of 32-bit pixels over kept memory: a fresh one is zeroed by SDL and faulted in page by
// page, only to be overwritten whole. `slot` 0 and 1 are two separate pictures.
Surface Scratch(int slot, int width, int height, Uint32 format) {
    thread_local std::vector<std::uint32_t> memory[2];
    std::vector<std::uint32_t>& pixels = memory[slot];
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (pixels.size() < count) pixels.resize(count);
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, format));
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
    handle_.reset();

    // The part in the output's own layout, then SDL's stretchers: bilinear (as a GPU filters) or
    // nearest for point-filtered pictures.
    auto* bytes = const_cast<std::uint8_t*>(source.PixelsTopDown().data());
    Surface whole(SDL_CreateRGBSurfaceWithFormatFrom(bytes, source.Width(), source.Height(), 32, source.Width() * 4,
                                                     SDL_PIXELFORMAT_RGBA32));
    if (!whole) return nullptr;
    // Both are written whole before they are read: the blit copies every pixel, the stretch fills all.
    Surface from = Scratch(0, part.w, part.h, SDL_PIXELFORMAT_ARGB8888);
    Surface to = Scratch(1, width, height, SDL_PIXELFORMAT_ARGB8888);
    if (!from || !to) return nullptr;
    SDL_SetSurfaceBlendMode(whole.get(), SDL_BLENDMODE_NONE);
    SDL_Rect src = part;
    if (SDL_BlitSurface(whole.get(), &src, from.get(), nullptr) != 0) return nullptr;
    int stretched = smooth ? SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr)
                           : SDL_SoftStretch(from.get(), nullptr, to.get(), nullptr);
    if (stretched != 0) return nullptr;

    bool opaque = true;
    bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(to->pixels) + y * to->pitch);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x];
            opaque = opaque && (p >> 24) == 255;
            if (!tinted) continue;
            auto mul = [](std::uint32_t v, std::uint32_t k) { return (v * k + 127) / 255; };
            std::uint32_t r = mul((p >> 16) & 255, tint.r), g = mul((p >> 8) & 255, tint.g), b = mul(p & 255, tint.b);
            row[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
    handle_ = renderer.CreateTexture(width, height, static_cast<const std::uint8_t*>(to->pixels), to->pitch, smooth,
                                     SDL_PIXELFORMAT_ARGB8888);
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
