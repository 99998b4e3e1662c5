#pragma once
// Paints a shape document (see docs/rendering.md) into a texture: rectangles, rounded rectangles,
// circles, ellipses, capsules and polygons, filled with a colour or a linear or radial gradient and
// optionally outlined, anti-aliased and painted in order over a transparent canvas. The document is
// checked at once; the pixels are painted when the texture is first used.
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Texture2D.h"

namespace engine {

class ShapeRasterizer {
public:
    static constexpr int kMaxSide = 4096;
    // Throws std::runtime_error naming the faulty shape and field.
    static std::shared_ptr<Texture2D> Rasterize(const nlohmann::json& document, const std::string& name);
    // Paints a document into `out` (its size x 4 bytes, zeroed, rows top down) as the texture does.
    // With `everyPixel` each pixel near a shape is painted on its own instead of settling whole
    // blocks at once; both give the same bytes. Throws on a faulty document.
    static void PaintInto(const nlohmann::json& document, std::uint8_t* out, bool everyPixel);

private:
    struct Canvas {
        int width = 0, height = 0;
        bool point = false;  // point filtering
    };
    // Checks the whole document; with `out` (width x height x 4 bytes, rows top down) also paints it.
    static Canvas Paint(const nlohmann::json& document, const std::string& name, std::uint8_t* out,
                        bool everyPixel = false);
};

}  // namespace engine
