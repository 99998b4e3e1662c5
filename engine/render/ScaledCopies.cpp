#include "engine/render/ScaledCopies.h"

#include "engine/render/Texture2D.h"

#include <algorithm>

namespace engine {

namespace {
// A copy no pass drew for this long goes.
constexpr long long kKeepPasses = 120;
// Enough for the backgrounds and people of a few screens at 1280x720; past it pictures are drawn
// scaled, as without copies.
constexpr long long kMostPixels = 24LL * 1280 * 720;
}  // namespace

void ScaledCopies::BeginPass() {
    ++pass_;
    if (pass_ % 30 != 0) return;
    for (std::size_t i = copies_.size(); i-- > 0;)
        if (pass_ - copies_[i].lastPass > kKeepPasses || copies_[i].source.expired()) Drop(i);
}

void ScaledCopies::Drop(std::size_t index) {
    Copy& copy = copies_[index];
    SDL_DestroyTexture(copy.texture);
    pixels_ -= static_cast<long long>(copy.key.width) * copy.key.height;
    copy = std::move(copies_.back());
    copies_.pop_back();
}

SDL_Texture* ScaledCopies::Find(SDL_Renderer* renderer, SDL_Texture* native, const std::shared_ptr<Texture2D>& source,
                                const SDL_Rect& src, int width, int height, SDL_Color tint, Opacity& opacity) {
    if (!source || width <= 0 || height <= 0 || width > kWidestCopy) return nullptr;
    const Key key{source.get(), source->Version(), src, width, height, tint};
    for (std::size_t i = 0; i < copies_.size(); ++i) {
        Copy& copy = copies_[i];
        if (!(copy.key == key)) continue;
        if (copy.source.lock() == source) {
            copy.lastPass = pass_;
            opacity = copy.opacity;
            return copy.texture;
        }
        Drop(i);  // another picture now lives at that address
        break;
    }
    if (!AskedLastPass(key)) return nullptr;
    if (copies_.size() >= kMostCopies || pixels_ + static_cast<long long>(width) * height > kMostPixels)
        return nullptr;
    SDL_Texture* texture = Make(renderer, native, key, opacity);
    if (!texture) return nullptr;
    copies_.push_back(Copy{key, source, texture, opacity, pass_});
    pixels_ += static_cast<long long>(width) * height;
    return texture;
}

bool ScaledCopies::AskedLastPass(const Key& key) {
    for (Asked& a : asked_) {
        if (a.pass >= 0 && a.key == key) {
            const bool inARow = a.pass == pass_ - 1;
            a.pass = pass_;
            return inARow;
        }
    }
    asked_[nextAsked_] = {key, pass_};
    nextAsked_ = (nextAsked_ + 1) % asked_.size();
    return false;
}

SDL_Texture* ScaledCopies::Make(SDL_Renderer* renderer, SDL_Texture* native, const Key& key, Opacity& opacity) {
    // Stretched by the renderer into a picture of its own, then read into one whose pixels can be
    // read in turn.
    SDL_Texture* stretch =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!stretch) return nullptr;
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, key.width, key.height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!copy || SDL_LockTexture(copy, nullptr, &pixels, &pitch) != 0) {
        if (copy) SDL_DestroyTexture(copy);
        SDL_DestroyTexture(stretch);
        return nullptr;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    bool read = SDL_SetRenderTarget(renderer, stretch) == 0;
    Uint8 r, g, b, a, dr, dg, db, da;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND, drawBlend = SDL_BLENDMODE_NONE;
    SDL_GetTextureColorMod(native, &r, &g, &b);
    SDL_GetTextureAlphaMod(native, &a);
    SDL_GetTextureBlendMode(native, &blend);
    SDL_GetRenderDrawColor(renderer, &dr, &dg, &db, &da);
    SDL_GetRenderDrawBlendMode(renderer, &drawBlend);
    if (read) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        // The stretch tinted, its alpha kept (times the tint's): blending happens when it is drawn.
        SDL_SetTextureColorMod(native, key.tint.r, key.tint.g, key.tint.b);
        SDL_SetTextureAlphaMod(native, key.tint.a);
        SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
        const SDL_Rect whole{0, 0, key.width, key.height};
        read = SDL_RenderCopy(renderer, native, &key.src, &whole) == 0 &&
               SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
    }
    // Where the copy can be drawn without blending: a cell clipped to part of it may show only
    // opaque pixels.
    int left = key.width, right = -1, top = key.height, bottom = -1;
    int runTop = 0;  // the run of opaque rows that ends at the current row
    opacity = Opacity{};
    for (int y = 0; read && y < key.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * pitch);
        int first = -1, last = -1;
        for (int x = 0; x < key.width; ++x)
            if ((row[x] >> 24) != 255) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) {
            if (y + 1 - runTop > opacity.bandRows) {
                opacity.bandTop = runTop;
                opacity.bandRows = y + 1 - runTop;
            }
            continue;
        }
        runTop = y + 1;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    SDL_UnlockTexture(copy);
    opacity.translucent = right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
    SDL_SetTextureBlendMode(native, blend);
    SDL_SetTextureColorMod(native, r, g, b);
    SDL_SetTextureAlphaMod(native, a);
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetRenderDrawColor(renderer, dr, dg, db, da);
    SDL_SetRenderDrawBlendMode(renderer, drawBlend);
    SDL_DestroyTexture(stretch);
    if (!read) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, blend);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);  // drawn at its own size
    return copy;
}

ScaledCopies::Pixels ScaledCopies::PixelsOf(SDL_Texture* copy) {
    // The software renderer's streaming picture is its own memory: locking only points into it.
    void* pixels = nullptr;
    int pitch = 0;
    if (!copy || SDL_LockTexture(copy, nullptr, &pixels, &pitch) != 0) return {};
    SDL_UnlockTexture(copy);
    return {static_cast<const std::uint8_t*>(pixels), pitch};
}

void ScaledCopies::Clear() {
    for (Copy& copy : copies_) SDL_DestroyTexture(copy.texture);
    copies_.clear();
    pixels_ = 0;
    for (Asked& a : asked_) a.pass = -1;
}

}  // namespace engine
