/*
 * Holds an image as RGBA bytes, rows from the top down, and brings it to the renderer on demand.
 * The pixels may come from a painter that runs at the first access, so code that touches the
 * buffer calls Paint first. Writes change memory only: Apply must follow before an existing upload
 * is refreshed or a known opacity is judged again. Native decides between creating, updating and
 * reusing the renderer's texture.
 */
#include "engine/render/Texture2D.h"

#include <stdexcept>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f);
}
float ToFloat(std::uint8_t v) {
    return static_cast<float>(v) / 255.0f;
}
}  // namespace

namespace {
void CheckSize(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a texture needs a positive size, not " + std::to_string(width) + "x" +
                                    std::to_string(height));
}
}  // namespace

Texture2D::Texture2D(int width, int height) : width_(width), height_(height) {
    // Checked before allocating, because a negative size cast to size_t would turn into an
    // enormous count.
    CheckSize(width, height);
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
}

Texture2D::Texture2D(int width, int height, Painter painter) : width_(width), height_(height) {
    CheckSize(width, height);
    // With an empty painter Paint would never fill the buffer, so it is allocated here; otherwise
    // it stays empty until first use.
    if (!painter) pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    painter_ = std::move(painter);
}

void Texture2D::RunPainter() const {
    Painter paint = std::move(painter_);
    painter_ = nullptr;  // before painting: the painter may read the texture's size
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    paint(pixels_.data());
    opaqueKnown_ = false;
}

void Texture2D::SetPixel(int x, int y, Color c) {
    // Tested before Paint, so a write outside the image does not set off the painter.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Paint();
    // Flips y to the top-down row: in a 3 x 4 image, pixel (1, 0) is at ((4 - 1 - 0) * 3 + 1) * 4
    // = 40.
    size_t i =
        (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    pixels_[i] = ToByte(c.r);
    pixels_[i + 1] = ToByte(c.g);
    pixels_[i + 2] = ToByte(c.b);
    pixels_[i + 3] = ToByte(c.a);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    Paint();
    size_t i =
        (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return {ToFloat(pixels_[i]), ToFloat(pixels_[i + 1]), ToFloat(pixels_[i + 2]), ToFloat(pixels_[i + 3])};
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_))
        throw std::invalid_argument("SetPixels needs " + std::to_string(width_ * height_) + " colours, got " +
                                    std::to_string(colors.size()));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel(x, y, colors[static_cast<size_t>(y * width_ + x)]);
}

// Same order as SetPixels takes, and bytes survive the trip through floats, so the result can be
// written back unchanged.
std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.push_back(GetPixel(x, y));
    return out;
}

void Texture2D::SetPixelsTopDown(const std::uint8_t* rgba) {
    // Needed although every byte is replaced: the buffer may still be empty, and a painter left
    // pending would later overwrite the copy. The caller must supply width * height * 4 bytes.
    Paint();
    std::copy(rgba, rgba + pixels_.size(), pixels_.begin());
}

bool Texture2D::Opaque() const {
    Paint();
    if (!opaqueKnown_) {
        opaque_ = true;
        // Starts at the first alpha byte, steps a pixel at a time and stops at the first one below
        // 255.
        for (size_t i = 3; i < pixels_.size() && opaque_; i += 4) opaque_ = pixels_[i] == 255;
        opaqueKnown_ = true;
    }
    return opaque_;
}

SDL_Texture* Texture2D::Native() {
    if (!Engine::HasCurrent()) return nullptr;
    Renderer& renderer = Renderer::Current();
    Paint();
    // A handle made before the renderer was rebuilt cannot be updated, only replaced. A failed
    // creation leaves the handle null, so the next call tries again.
    bool stale = !handle_ || generation_ != renderer.Generation();
    // A changed filterMode is noticed here by itself, without Apply.
    if (stale || dirty_ || uploadedFilter_ != filterMode) {
        if (stale) {
            handle_ = renderer.CreateTexture(width_, height_, pixels_.data(), 0,
                                             filterMode == FilterMode::Bilinear);
            generation_ = renderer.Generation();
        } else {
            // The pitch is in bytes: a row of 64 pixels takes 256.
            SDL_UpdateTexture(handle_.get(), nullptr, pixels_.data(), width_ * 4);
            SDL_SetTextureScaleMode(handle_.get(), filterMode == FilterMode::Bilinear ? SDL_ScaleModeLinear
                                                                                      : SDL_ScaleModeNearest);
        }
        uploadedFilter_ = filterMode;
        dirty_ = false;
    }
    return handle_.get();
}

}  // namespace engine
