#include "engine/physics/detail/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

struct P {
    double x, y;
};

double Cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Inside or on the edge of the counter-clockwise triangle abc.
bool InTriangle(P p, P a, P b, P c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

Vector2 ToVector(P p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

bool SegmentsMeet(P a, P b, P c, P d) {
    double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onSegment = [](P p, P q, P r) {  // r on pq, given the three are collinear
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c)) ||
           (d4 == 0 && onSegment(a, b, d));
}

// Two edges that are not neighbours meet: the outline has no proper inside.
bool CrossesItself(const std::vector<P>& pts) {
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsMeet(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return true;
        }
    return false;
}

}  // namespace

PolygonTriangulator::Result PolygonTriangulator::ConvexParts(const std::vector<Vector2>& outline) {
    Result result;
    std::vector<P> pts;
    for (Vector2 v : outline) pts.push_back({v.x, v.y});
    if (pts.empty()) {
        result.complete = false;
        return result;
    }
    auto [minX, maxX] = std::minmax_element(pts.begin(), pts.end(), [](P a, P b) { return a.x < b.x; });
    auto [minY, maxY] = std::minmax_element(pts.begin(), pts.end(), [](P a, P b) { return a.y < b.y; });
    double extent = std::max(maxX->x - minX->x, maxY->y - minY->y);
    double eps = 1e-9 * extent * extent;  // twice the area below which a corner counts as straight

    // Counter-clockwise, so a convex corner has a positive cross product.
    double area2 = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        P a = pts[i], b = pts[(i + 1) % pts.size()];
        area2 += a.x * b.y - b.x * a.y;
    }
    if (area2 < 0) std::reverse(pts.begin(), pts.end());

    // Drop repeated and straight-through points; they only make slivers.
    bool changed = true;
    while (changed && pts.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            size_t m = pts.size();
            P a = pts[(i + m - 1) % m], b = pts[i], c = pts[(i + 1) % m];
            if (std::fabs(Cross(a, b, c)) <= eps) {
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                break;
            }
        }
    }
    if (pts.size() < 3 || std::fabs(area2) <= eps) {
        result.complete = false;
        return result;
    }

    // Cut what can be cut even so, but say the result is not the outline.
    result.complete = !CrossesItself(pts);

    bool convex = true;
    for (size_t i = 0; i < pts.size(); ++i) {
        size_t m = pts.size();
        if (Cross(pts[(i + m - 1) % m], pts[i], pts[(i + 1) % m]) <= 0) convex = false;
    }
    if (convex && result.complete && pts.size() <= 8) {
        std::vector<Vector2> piece;
        for (P p : pts) piece.push_back(ToVector(p));
        result.pieces.push_back(std::move(piece));
        return result;
    }

    // Ear clipping: cut off a convex corner whose triangle holds no other point, until three remain.
    std::vector<P> ring = pts;
    while (ring.size() > 3) {
        size_t m = ring.size();
        bool cut = false;
        for (size_t i = 0; i < m && !cut; ++i) {
            P a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
            double turn = Cross(a, b, c);
            if (std::fabs(turn) <= eps) {  // a straight corner left by earlier cuts
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                cut = true;
                break;
            }
            if (turn < 0) continue;
            bool empty = true;
            for (size_t j = 0; j < m && empty; ++j) {
                if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
                P p = ring[j];
                bool atCorner = (p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y);
                if (!atCorner && InTriangle(p, a, b, c)) empty = false;
            }
            if (!empty) continue;
            result.pieces.push_back({ToVector(a), ToVector(b), ToVector(c)});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        if (!cut) {
            result.complete = false;  // no ear: the outline crosses itself
            return result;
        }
    }
    if (ring.size() == 3 && Cross(ring[0], ring[1], ring[2]) > eps)
        result.pieces.push_back({ToVector(ring[0]), ToVector(ring[1]), ToVector(ring[2])});
    return result;
}

}  // namespace engine::detail
