/*
 * Turns a JSON description of a fill into a solid colour or a gradient, then gives its colour at a
 * point. Parse checks everything At relies on: a radius above zero, at least one stop, and stops
 * in ascending position. At can therefore evaluate without failing, while malformed input throws
 * an error whose text starts with the path of the offending value.
 */
#include "engine/render/ShapePaint.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

Vector2 ParsePoint(const nlohmann::json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw std::runtime_error(where + ": expected a point [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

const nlohmann::json& Need(const nlohmann::json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) throw std::runtime_error(where + ": missing '" + key + "'");
    return *it;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Hex digits are converted first and judged together, so one bad character (-1) or an unsupported
// length refuses the whole string. Array components are taken as they are, without clamping to
// 0..1.
Color ShapePaint::ParseColor(const nlohmann::json& value, const std::string& where) {
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        std::vector<int> digits;
        for (size_t i = 1; i < s.size(); ++i) digits.push_back(HexDigit(s[i]));
        bool valid = !s.empty() && s[0] == '#' && std::find(digits.begin(), digits.end(), -1) == digits.end();
        // Dividing by 15 equals doubling the digit: 8 gives 8/15, the same as 0x88/255.
        if (valid && digits.size() == 3)
            return {digits[0] / 15.0f, digits[1] / 15.0f, digits[2] / 15.0f, 1.0f};
        if (valid && (digits.size() == 6 || digits.size() == 8)) {
            auto byte = [&](size_t i) { return static_cast<float>(digits[i] * 16 + digits[i + 1]) / 255.0f; };
            return {byte(0), byte(2), byte(4), digits.size() == 8 ? byte(6) : 1.0f};
        }
        throw std::runtime_error(where + ": colour '" + s + "' is not #rgb, #rrggbb or #rrggbbaa");
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4) &&
        std::all_of(value.begin(), value.end(), [](const nlohmann::json& c) { return c.is_number(); })) {
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                value.size() == 4 ? value[3].get<float>() : 1.0f};
    }
    throw std::runtime_error(where + ": expected a colour");
}

ShapePaint ShapePaint::Parse(const nlohmann::json& value, const std::string& where) {
    ShapePaint paint;
    if (!value.is_object()) {
        paint.solid_ = ParseColor(value, where);
        return paint;
    }
    std::string type = value.value("type", "");
    if (type == "linear") {
        paint.kind_ = Kind::Linear;
        paint.from_ = ParsePoint(Need(value, "from", where), where + ".from");
        paint.to_ = ParsePoint(Need(value, "to", where), where + ".to");
    } else if (type == "radial") {
        paint.kind_ = Kind::Radial;
        paint.from_ = ParsePoint(Need(value, "center", where), where + ".center");
        const auto& radius = Need(value, "radius", where);
        paint.radius_ = radius.is_number() ? radius.get<float>() : 0.0f;
        // A radius that is not a number became 0 above and is refused here too; At divides by this
        // value.
        if (!(paint.radius_ > 0)) throw std::runtime_error(where + ".radius: must be above 0");
    } else {
        throw std::runtime_error(where + ": gradient type must be \"linear\" or \"radial\"");
    }
    const auto& stops = Need(value, "stops", where);
    if (!stops.is_array() || stops.empty())
        throw std::runtime_error(where + ".stops: expected [[t, colour], ...]");
    for (size_t i = 0; i < stops.size(); ++i) {
        std::string at = where + ".stops[" + std::to_string(i) + "]";
        if (!stops[i].is_array() || stops[i].size() != 2 || !stops[i][0].is_number())
            throw std::runtime_error(at + ": expected [t, colour]");
        paint.stops_.emplace_back(stops[i][0].get<float>(), ParseColor(stops[i][1], at));
    }
    // Stable, so stops sharing a position keep their written order and make a hard edge: with red
    // then blue at 0.5 and a later stop at 1, t = 0.5 gives red and anything just above starts
    // from blue.
    std::stable_sort(paint.stops_.begin(), paint.stops_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return paint;
}

Color ShapePaint::At(Vector2 p) const {
    if (kind_ == Kind::Solid) return solid_;
    float t;
    if (kind_ == Kind::Linear) {
        Vector2 d = to_ - from_;
        float len2 = d.SqrMagnitude();
        // Projects p on the gradient's line: from (0,0) to (10,0), the point (5,3) gives 50/100 =
        // 0.5. Coinciding ends give 0 instead of dividing by zero.
        t = len2 > 0 ? Vector2::Dot(p - from_, d) / len2 : 0.0f;
    } else {
        t = Vector2::Distance(p, from_) / radius_;
    }
    // Positions outside the stops take the nearest end's colour, so a single stop paints
    // everything alike. Between stops at 0.2 and 0.6, t = 0.3 blends a quarter of the way.
    if (t <= stops_.front().first) return stops_.front().second;
    for (size_t i = 1; i < stops_.size(); ++i) {
        if (t <= stops_[i].first) {
            float span = stops_[i].first - stops_[i - 1].first;
            float k = span > 0 ? (t - stops_[i - 1].first) / span : 1.0f;
            return Color::Lerp(stops_[i - 1].second, stops_[i].second, k);
        }
    }
    return stops_.back().second;
}

}  // namespace engine
