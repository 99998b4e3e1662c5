#include "engine/render/ShapeRasterizer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/render/ShapePaint.h"

namespace engine {

namespace {

using nlohmann::json;

// Signed distance in pixels from a point to a shape's edge: negative inside.
struct ShapeGeometry {
    enum class Type { Rect, RoundedRect, Circle, Ellipse, Capsule, Polygon } type;
    Vector2 center, half;  // boxes
    float radius = 0;
    Vector2 a, b;  // capsule axis ends
    std::vector<Vector2> points;

    float Distance(Vector2 p) const {
        switch (type) {
            case Type::Rect:
                return BoxDistance(p, half, 0.0f);
            case Type::RoundedRect:
                return BoxDistance(p, half, radius);
            case Type::Circle:
                return Vector2::Distance(p, center) - radius;
            case Type::Ellipse:
                return EllipseDistance(p);
            case Type::Capsule:
                return SegmentDistance(p, a, b) - radius;
            case Type::Polygon:
                return PolygonDistance(p);
        }
        return 1.0f;
    }

    // True where Distance is the true distance to the edge, so it changes by at most the distance
    // moved; the ellipse's is an estimate.
    bool ExactDistance() const { return type != Type::Ellipse; }

    // The box outside which every point lies more than `margin` away from the shape.
    void Bounds(float margin, Vector2& lo, Vector2& hi) const {
        if (type == Type::Polygon) {
            lo = hi = points[0];
            for (Vector2 q : points) {
                lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
                hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
            }
        } else {
            const Vector2 h = type == Type::Circle ? Vector2{radius, radius} : half;
            lo = center - h;
            hi = center + h;
        }
        lo = lo - Vector2{margin, margin};
        hi = hi + Vector2{margin, margin};
    }

    float BoxDistance(Vector2 p, Vector2 h, float r) const {
        Vector2 q{std::fabs(p.x - center.x) - h.x + r, std::fabs(p.y - center.y) - h.y + r};
        Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return outside.Magnitude() + std::min(std::max(q.x, q.y), 0.0f) - r;
    }

    // A close estimate (exact on the axes), enough for a one-pixel soft edge.
    float EllipseDistance(Vector2 p) const {
        Vector2 d = p - center;
        float k0 = Vector2{d.x / half.x, d.y / half.y}.Magnitude();
        float k1 = Vector2{d.x / (half.x * half.x), d.y / (half.y * half.y)}.Magnitude();
        if (k1 <= 0.0f) return -std::min(half.x, half.y);
        return k0 * (k0 - 1.0f) / k1;
    }

    static float SegmentDistance(Vector2 p, Vector2 s, Vector2 e) {
        Vector2 se = e - s;
        float len2 = se.SqrMagnitude();
        float t = len2 > 0 ? Mathf::Clamp01(Vector2::Dot(p - s, se) / len2) : 0.0f;
        return Vector2::Distance(p, s + se * t);
    }

    float PolygonDistance(Vector2 p) const {
        float best = 1e30f;
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            Vector2 pi = points[i], pj = points[j];
            best = std::min(best, SegmentDistance(p, pj, pi));
            if ((pi.y > p.y) != (pj.y > p.y) && p.x < (pj.x - pi.x) * (p.y - pi.y) / (pj.y - pi.y) + pi.x)
                inside = !inside;
        }
        return inside ? -best : best;
    }
};

float Number(const json& shape, const char* key, const std::string& where) {
    auto it = shape.find(key);
    if (it == shape.end() || !it->is_number())
        throw std::runtime_error(where + ": '" + key + "' must be a number");
    return it->get<float>();
}

float NumberOr(const json& shape, const char* key, float fallback, const std::string& where) {
    return shape.contains(key) ? Number(shape, key, where) : fallback;
}

Vector2 Point(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw std::runtime_error(where + ": expected a point [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

ShapeGeometry ParseGeometry(const json& shape, int width, int height, const std::string& where) {
    using T = ShapeGeometry::Type;
    ShapeGeometry g{};
    std::string type = shape.value("type", "");
    // Boxed shapes default to the whole canvas.
    float x = NumberOr(shape, "x", 0, where), y = NumberOr(shape, "y", 0, where);
    float w = NumberOr(shape, "width", static_cast<float>(width) - x, where);
    float h = NumberOr(shape, "height", static_cast<float>(height) - y, where);
    g.center = {x + w * 0.5f, y + h * 0.5f};
    g.half = {w * 0.5f, h * 0.5f};
    bool boxed = type == "rect" || type == "roundedRect" || type == "ellipse" || type == "capsule";
    if (boxed && !(w > 0 && h > 0)) throw std::runtime_error(where + ": width and height must be above 0");
    if (type == "rect") {
        g.type = T::Rect;
    } else if (type == "roundedRect") {
        g.type = T::RoundedRect;
        g.radius = std::clamp(Number(shape, "radius", where), 0.0f, std::min(g.half.x, g.half.y));
    } else if (type == "ellipse") {
        g.type = T::Ellipse;
    } else if (type == "capsule") {
        g.type = T::Capsule;
        g.radius = std::min(g.half.x, g.half.y);
        Vector2 axis = w >= h ? Vector2{g.half.x - g.radius, 0} : Vector2{0, g.half.y - g.radius};
        g.a = g.center - axis;
        g.b = g.center + axis;
    } else if (type == "circle") {
        g.type = T::Circle;
        g.center = shape.contains("center") ? Point(shape["center"], where + ".center")
                                            : Vector2{width * 0.5f, height * 0.5f};
        g.radius = shape.contains("radius") ? Number(shape, "radius", where) : std::min(width, height) * 0.5f;
        if (!(g.radius > 0)) throw std::runtime_error(where + ": radius must be above 0");
    } else if (type == "polygon") {
        g.type = T::Polygon;
        const auto it = shape.find("points");
        if (it == shape.end() || !it->is_array() || it->size() < 3)
            throw std::runtime_error(where + ": a polygon needs 'points' with at least 3 [x, y]");
        for (size_t i = 0; i < it->size(); ++i)
            g.points.push_back(Point((*it)[i], where + ".points[" + std::to_string(i) + "]"));
    } else {
        throw std::runtime_error(where + ": unknown type '" + type +
                                 "' (rect, roundedRect, circle, ellipse, capsule, polygon)");
    }
    return g;
}

// Source-over in premultiplied form.
void Over(float* dst, Color c, float coverage) {
    float a = Mathf::Clamp01(c.a) * coverage;
    if (a <= 0.0f) return;
    dst[0] = c.r * a + dst[0] * (1 - a);
    dst[1] = c.g * a + dst[1] * (1 - a);
    dst[2] = c.b * a + dst[2] * (1 - a);
    dst[3] = a + dst[3] * (1 - a);
}

float Coverage(float distance) {
    return Mathf::Clamp01(0.5f - distance);
}

struct PaintedShape {
    ShapeGeometry geometry;
    bool hasFill = false, hasOutline = false;
    ShapePaint fill;
    Color outlineColor;
    float outlineWidth = 0;
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the pixels its soft edge can reach
    bool settles = false;                  // whole blocks may be settled from their middle's distance
    float slack = 0;                       // more than the rounding error of a distance
};

// Pixels are painted in blocks: a block wholly clear of a shape's soft edge, or wholly inside its
// fill, is settled from the distance at its middle (no pixel of it lies further than `half` from
// there), a block across the edge is split into smaller ones, and only the smallest across the
// edge are painted pixel by pixel. Either way each pixel gets exactly what painting it alone gives.
constexpr int kBlock = 16, kSmallBlock = 4;

void PaintPixel(const PaintedShape& s, int x, int y, float* px) {
    Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    float d = s.geometry.Distance(p);
    if (d > 1.0f) return;
    // The outline lies inside the edge, so the shape keeps its box.
    float inner = s.hasOutline ? Coverage(d + s.outlineWidth) : Coverage(d);
    if (s.hasOutline) Over(px, s.outlineColor, Coverage(d) - inner);
    if (s.hasFill) Over(px, s.fill.At(p), inner);
}

// Where a band of kBlock rows from `top`, `width` pixels of 4 floats a row, keeps pixel x, y.
struct Band {
    float* data;
    int top, width;
    float* At(int x, int y) const {
        return data + (static_cast<size_t>(y - top) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    }
};

// The fill at full coverage over x0..x1, y0..y1.
void FillBlock(const PaintedShape& s, int x0, int y0, int x1, int y1, const Band& band) {
    if (!s.hasFill) return;
    if (s.fill.Uniform()) {
        // Over() at full coverage with its products taken once.
        const Color c = s.fill.At({});
        const float a = Mathf::Clamp01(c.a) * 1.0f;
        if (a <= 0.0f) return;
        const float r = c.r * a, g = c.g * a, b = c.b * a, keep = 1 - a;
        for (int y = y0; y <= y1; ++y) {
            float* px = band.At(x0, y);
            for (int x = x0; x <= x1; ++x, px += 4) {
                px[0] = r + px[0] * keep;
                px[1] = g + px[1] * keep;
                px[2] = b + px[2] * keep;
                px[3] = a + px[3] * keep;
            }
        }
        return;
    }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            Over(band.At(x, y), s.fill.At({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), 1.0f);
}

void PaintBlock(const PaintedShape& s, int x0, int y0, int x1, int y1, const Band& band) {
    if (s.settles) {
        const Vector2 middle{static_cast<float>(x0 + x1) * 0.5f + 0.5f, static_cast<float>(y0 + y1) * 0.5f + 0.5f};
        const float half = Vector2{static_cast<float>(x1 - x0) * 0.5f, static_cast<float>(y1 - y0) * 0.5f}.Magnitude();
        const float d = s.geometry.Distance(middle);
        // Every pixel 0.5 or more outside: no coverage at all.
        if (d - half >= 0.5f + s.slack) return;
        // Every pixel 0.5 or more inside the outline's inner edge: the fill at full coverage.
        const float reach = s.hasOutline ? s.outlineWidth : 0.0f;
        if (d + half <= -0.5f - reach - s.slack) return FillBlock(s, x0, y0, x1, y1, band);
        if (x1 - x0 >= kSmallBlock || y1 - y0 >= kSmallBlock) {
            for (int y = y0; y <= y1; y += kSmallBlock)
                for (int x = x0; x <= x1; x += kSmallBlock)
                    PaintBlock(s, x, y, std::min(x1, x + kSmallBlock - 1), std::min(y1, y + kSmallBlock - 1), band);
            return;
        }
    }
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) PaintPixel(s, x, y, band.At(x, y));
}

}  // namespace

std::shared_ptr<Texture2D> ShapeRasterizer::Rasterize(const json& doc, const std::string& name) {
    Canvas canvas;
    try {
        canvas = Paint(doc, name, nullptr);
    } catch (const json::exception& e) {
        // A missing key or a value of the wrong kind deep in a gradient.
        throw std::runtime_error(name + ": " + e.what());
    }
    auto document = std::make_shared<const json>(doc);
    auto texture = std::make_shared<Texture2D>(canvas.width, canvas.height, [document, name](std::uint8_t* out) {
        try {
            Paint(*document, name, out);
        } catch (const std::exception& e) {
            // Checked when it was read, so this is not expected; the art stays transparent.
            Debug::LogError(name + ": " + e.what());
        }
    });
    texture->name = name;
    if (canvas.point) texture->filterMode = FilterMode::Point;
    return texture;
}

void ShapeRasterizer::PaintInto(const json& document, std::uint8_t* out, bool everyPixel) {
    Paint(document, "shape", out, everyPixel);
}

ShapeRasterizer::Canvas ShapeRasterizer::Paint(const json& doc, const std::string& name, std::uint8_t* out,
                                               bool everyPixel) {
    if (!doc.is_object()) throw std::runtime_error(name + ": a shape document is a JSON object");
    const auto size = doc.find("size");
    if (size == doc.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number_integer() ||
        !(*size)[1].is_number_integer())
        throw std::runtime_error(name + ": 'size' must be [width, height] in whole pixels");
    int width = (*size)[0].get<int>(), height = (*size)[1].get<int>();
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        throw std::runtime_error(name + ": 'size' must be 1 to " + std::to_string(kMaxSide) +
                                 " pixels a side");
    const auto shapes = doc.find("shapes");
    if (shapes == doc.end() || !shapes->is_array())
        throw std::runtime_error(name + ": 'shapes' must be a list");

    std::vector<PaintedShape> painted;
    painted.reserve(shapes->size());
    for (size_t i = 0; i < shapes->size(); ++i) {
        const json& shape = (*shapes)[i];
        std::string where = name + ": shapes[" + std::to_string(i) + "]";
        if (!shape.is_object()) throw std::runtime_error(where + ": a shape is a JSON object");
        PaintedShape s{ParseGeometry(shape, width, height, where)};
        s.hasFill = shape.contains("fill");
        if (s.hasFill) s.fill = ShapePaint::Parse(shape["fill"], where + ".fill");
        s.hasOutline = shape.contains("outline");
        if (s.hasOutline) {
            const json& o = shape["outline"];
            if (!o.is_object()) throw std::runtime_error(where + ".outline: expected {\"color\", \"width\"}");
            s.outlineColor =
                ShapePaint::ParseColor(o.value("color", json("#000000")), where + ".outline.color");
            s.outlineWidth = NumberOr(o, "width", 1.0f, where + ".outline");
            if (!(s.outlineWidth > 0)) throw std::runtime_error(where + ".outline.width: must be above 0");
        }
        if (!s.hasFill && !s.hasOutline)
            throw std::runtime_error(where + ": needs a 'fill', an 'outline' or both");
        if (!out) continue;
        // Only the pixels the shape's soft edge can reach: painting a small shape on a large
        // picture would otherwise visit the whole picture.
        Vector2 lo, hi;
        s.geometry.Bounds(1.0f, lo, hi);
        s.x0 = std::max(0, static_cast<int>(std::floor(lo.x - 0.5f)));
        s.y0 = std::max(0, static_cast<int>(std::floor(lo.y - 0.5f)));
        s.x1 = std::min(width - 1, static_cast<int>(std::ceil(hi.x - 0.5f)));
        s.y1 = std::min(height - 1, static_cast<int>(std::ceil(hi.y - 0.5f)));
        s.settles = !everyPixel && s.geometry.ExactDistance();
        const float extent = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y)});
        s.slack = 1.0f / 16 + extent * 1e-5f;
        painted.push_back(std::move(s));
    }
    Canvas result{width, height, doc.value("filter", std::string("bilinear")) == "point"};
    if (!out) return result;

    // One band of kBlock rows at a time, so the working canvas stays small and warm. `out` starts
    // transparent: pixels no shape reached are left as they are.
    std::vector<float> band(static_cast<size_t>(width) * kBlock * 4);
    for (int bandY = 0; bandY < height; bandY += kBlock) {
        const int bandEnd = std::min(height, bandY + kBlock) - 1;
        int left = width, right = -1;
        for (const PaintedShape& s : painted) {
            const int y0 = std::max(s.y0, bandY), y1 = std::min(s.y1, bandEnd);
            if (y0 > y1 || s.x0 > s.x1) continue;
            if (left > right) std::fill(band.begin(), band.end(), 0.0f);
            left = std::min(left, s.x0);
            right = std::max(right, s.x1);
            for (int blockX = s.x0; blockX <= s.x1; blockX += kBlock) {
                const int x1 = std::min(s.x1, blockX + kBlock - 1);
                PaintBlock(s, blockX, y0, x1, y1, Band{band.data(), bandY, width});
            }
        }
        if (left > right) continue;
        for (int y = bandY; y <= bandEnd; ++y) {
            const float* row = band.data() + static_cast<size_t>(y - bandY) * static_cast<size_t>(width) * 4;
            // Rows are stored top-down, like the texture.
            std::uint8_t* bytes = out + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
            for (int x = left; x <= right; ++x) {
                const float* px = row + static_cast<size_t>(x) * 4;
                const float a = px[3];
                if (a == 0.0f) continue;  // untouched
                std::uint8_t* b = bytes + static_cast<size_t>(x) * 4;
                if (a == 1.0f) {  // as divided by one
                    for (int k = 0; k < 3; ++k)
                        b[k] = static_cast<std::uint8_t>(Mathf::Clamp01(px[k]) * 255.0f + 0.5f);
                    b[3] = 255;
                    continue;
                }
                for (int k = 0; k < 3; ++k) {
                    float straight = a > 0 ? px[k] / a : 0.0f;
                    b[k] = static_cast<std::uint8_t>(Mathf::Clamp01(straight) * 255.0f + 0.5f);
                }
                b[3] = static_cast<std::uint8_t>(Mathf::Clamp01(a) * 255.0f + 0.5f);
            }
        }
    }
    return result;
}

}  // namespace engine
