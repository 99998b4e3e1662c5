#include "engine/render/ScaledTexture.h"

#include <memory>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The source's part in the output's layout, over memory kept for the thread: a fresh surface is
// zeroed by SDL and faulted in page by page, only to be overwritten whole by the blit.
Surface Scratch(int width, int height, Uint32 format) {
    thread_local std::unique_ptr<std::uint32_t[]> memory;
    thread_local std::size_t capacity = 0;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (capacity < count) {
        memory.reset(new std::uint32_t[count]);  // left unset: written whole before it is read
        capacity = count;
    }
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(memory.get(), width, height, 32, width * 4, format));
}

// A texture locked for writing while it lives; unlocked when it goes.
struct Locked {
    SDL_Texture* texture;
    void* pixels = nullptr;
    int pitch = 0;
    explicit Locked(SDL_Texture* t) : texture(t) {
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) pixels = nullptr;
    }
    ~Locked() {
        if (pixels) SDL_UnlockTexture(texture);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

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
    Surface from = Scratch(part.w, part.h, SDL_PIXELFORMAT_ARGB8888);
    if (!from) return nullptr;
    SDL_SetSurfaceBlendMode(whole.get(), SDL_BLENDMODE_NONE);
    SDL_Rect src = part;
    if (SDL_BlitSurface(whole.get(), &src, from.get(), nullptr) != 0) return nullptr;

    // Stretched straight into the texture's own pixels: no picture of ours for it to copy again.
    TextureHandle made = renderer.CreateStreamingTexture(width, height, smooth, SDL_PIXELFORMAT_ARGB8888);
    if (!made) return nullptr;
    bool opaque = true;
    {
        Locked locked(made.get());
        if (!locked.pixels) return nullptr;
        Surface to(SDL_CreateRGBSurfaceWithFormatFrom(locked.pixels, width, height, 32, locked.pitch,
                                                      SDL_PIXELFORMAT_ARGB8888));
        if (!to) return nullptr;
        int stretched = smooth ? SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr)
                               : SDL_SoftStretch(from.get(), nullptr, to.get(), nullptr);
        if (stretched != 0) return nullptr;

        bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(to->pixels) + y * to->pitch);
            for (int x = 0; x < width; ++x) {
                std::uint32_t p = row[x];
                opaque = opaque && (p >> 24) == 255;
                if (!tinted) continue;
                auto mul = [](std::uint32_t v, std::uint32_t k) { return (v * k + 127) / 255; };
                std::uint32_t r = mul((p >> 16) & 255, tint.r), g = mul((p >> 8) & 255, tint.g),
                              b = mul(p & 255, tint.b);
                row[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
            }
        }
    }
    handle_ = std::move(made);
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
