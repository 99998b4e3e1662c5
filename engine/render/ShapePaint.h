#pragma once
// The colour sources of a shape: a flat colour or a gradient, read from shape documents.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

class ShapePaint {
public:
    enum class Kind { Solid, Linear, Radial };

    // "#rgb", "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] in 0..1. Throws std::runtime_error.
    static Color ParseColor(const nlohmann::json& value, const std::string& where);
    // A colour, or {"type": "linear", "from": [x, y], "to": [x, y], "stops": [[t, colour], ...]}
    // or {"type": "radial", "center": [x, y], "radius": r, "stops": [...]}.
    static ShapePaint Parse(const nlohmann::json& value, const std::string& where);

    // The colour at a point in texture pixels.
    Color At(Vector2 p) const;
    // True when At gives one colour everywhere.
    bool Uniform() const { return kind_ == Kind::Solid; }

private:
    Kind kind_ = Kind::Solid;
    Color solid_;
    Vector2 from_, to_;
    float radius_ = 1;
    std::vector<std::pair<float, Color>> stops_;
};

}  // namespace engine
