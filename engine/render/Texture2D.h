#pragma once
// An RGBA image held in memory and uploaded to the renderer when drawn. Pixel coordinates start at
// the bottom-left corner (y up), like world space; SetPixels takes rows bottom to top.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture2D {
public:
    // Fills a width x height x 4 buffer of rows from the top down, starting transparent.
    using Painter = std::function<void(std::uint8_t* rgbaTopDown)>;

    // Throws std::invalid_argument unless both sizes are positive. Starts fully transparent.
    Texture2D(int width, int height);
    // Pixels painted on first use (read, written, checked or drawn): art that is never shown, as in a
    // headless run, costs no painting. Throws std::invalid_argument like the plain constructor.
    Texture2D(int width, int height, Painter painter);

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
    const std::vector<std::uint8_t>& PixelsTopDown() const {
        Paint();
        return pixels_;
    }
    // False while a painter given at construction has not run yet.
    bool Painted() const { return !painter_; }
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
    void Paint() const {
        if (painter_) RunPainter();
    }
    void RunPainter() const;

    int width_, height_;
    mutable std::vector<std::uint8_t> pixels_;
    mutable Painter painter_;
    bool dirty_ = true;
    TextureHandle handle_;
    std::uint64_t generation_ = 0;
    FilterMode uploadedFilter_ = FilterMode::Bilinear;
    std::uint64_t version_ = 0;
    mutable bool opaqueKnown_ = false, opaque_ = false;
};

}  // namespace engine
