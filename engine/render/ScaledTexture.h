#pragma once
// A copy of part of a Texture2D resampled to a fixed pixel size, kept until the source, the part,
// the size, the filter or the renderer changes. The software renderer scales and blends a texture
// per pixel on every copy (and stretches through a temporary surface at the screen's edges); an
// image drawn at a steady size is scaled once this way and then copied pixel for pixel.
#include <SDL.h>

#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class Texture2D;

class ScaledTexture {
public:
    // `part` is in the source's pixels, rows from the top; width and height are the copy's size;
    // the copy's colours are multiplied by the tint's (its alpha is not used): a software blit
    // that tints as it copies is several times slower. Null when there is nothing to draw or the
    // texture cannot be made.
    SDL_Texture* Get(Texture2D& source, const SDL_Rect& part, int width, int height,
                     SDL_Color tint = {255, 255, 255, 255});
    // True when the last copy made is fully opaque.
    bool Opaque() const { return opaque_; }

private:
    TextureHandle handle_;
    const Texture2D* source_ = nullptr;
    std::uint64_t sourceVersion_ = 0, generation_ = 0;
    SDL_Rect part_{0, 0, 0, 0};
    int width_ = 0, height_ = 0;
    bool smooth_ = true, opaque_ = false;
    SDL_Color tint_{255, 255, 255, 255};
};

}  // namespace engine
