#pragma once
// An RGBA image held in memory and uploaded to the renderer when drawn. Pixel coordinates start at
// the bottom-left corner (y up), like world space; SetPixels takes rows bottom to top.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture2D {
public:
    // Throws std::invalid_argument unless both sizes are positive. Starts fully transparent.
    Texture2D(int width, int height);

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Out-of-range coordinates are ignored on write and read as clear.
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    // width * height colours, rows bottom to top; throws std::invalid_argument on a wrong count.
    void SetPixels(const std::vector<Color>& colors);
    std::vector<Color> GetPixels() const;
    // Raw bytes r, g, b, a per pixel with rows from the TOP down (the order of image files).
    void SetPixelsTopDown(const std::uint8_t* rgba);
    const std::vector<std::uint8_t>& PixelsTopDown() const { return pixels_; }
    // Makes the changes since the last Apply visible to drawing.
    void Apply() {
        dirty_ = true;
        ++version_;
        opaqueKnown_ = false;
    }
    // Counts Apply calls: copies made from the pixels (scaled images) compare it.
    std::uint64_t Version() const { return version_; }
    // True when every pixel is fully opaque (as of the last Apply); such a texture needs no blending.
    bool Opaque() const;

    // The renderer's texture, uploaded on first use, after Apply and after the renderer was rebuilt.
    // Null when no engine runs or the upload fails.
    SDL_Texture* Native();

private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    bool dirty_ = true;
    TextureHandle handle_;
    std::uint64_t generation_ = 0;
    FilterMode uploadedFilter_ = FilterMode::Bilinear;
    std::uint64_t version_ = 0;
    mutable bool opaqueKnown_ = false, opaque_ = false;
};

}  // namespace engine
