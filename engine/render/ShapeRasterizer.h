#pragma once
// Paints a shape document (see docs/rendering.md) into a texture: rectangles, rounded rectangles,
// circles, ellipses, capsules and polygons, filled with a colour or a linear or radial gradient and
// optionally outlined, anti-aliased and painted in order over a transparent canvas.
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

private:
    static std::shared_ptr<Texture2D> Paint(const nlohmann::json& document, const std::string& name);
};

}  // namespace engine
