/*
 * Confine builds the convex hull of the polygon, cuts the hull's bounding box down to the centres
 * at which the view fits, and returns the point of that region nearest to the wanted centre. Hull
 * and region both run counter-clockwise, which the inward normals and the inside test depend on.
 * The buffers in Scratch are overwritten by each call, so concurrent calls need one each.
 */
#include "engine/render/ConfinerGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kEps = 1e-4f;

// Positive when b lies to the left of the line from o to a, negative to the right, zero when the
// three are in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

Vector2 ClosestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
    Vector2 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // Repeated points make an edge of no length; its start is the answer and the division is
    // skipped.
    if (len2 <= 0.0f) return a;
    float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2);
    return a + ab * t;
}

// Clips a convex polygon to n . x >= c (within a tolerance, so touching regions survive as slivers).
void ClipHalfPlane(const std::vector<Vector2>& in, Vector2 n, float c, std::vector<Vector2>& out) {
    out.clear();
    size_t count = in.size();
    for (size_t i = 0; i < count; ++i) {
        Vector2 a = in[i], b = in[(i + 1) % count];
        float fa = Vector2::Dot(n, a) - c, fb = Vector2::Dot(n, b) - c;
        bool ina = fa >= -kEps, inb = fb >= -kEps;
        if (ina) out.push_back(a);
        if (ina != inb) {
            // The share of the edge at which the distance reaches zero: fa = 3 and fb = -1 give
            // 0.75. Since just one end is inside, fa and fb differ and the divisor is not zero.
            float t = fa / (fa - fb);
            out.push_back(a + (b - a) * t);
        }
    }
}

// The centres allowed for a view of half size (ex, ey); empty when there are none.
void AllowedRegion(const std::vector<Vector2>& hull, float ex, float ey, ConfinerGeometry::Scratch& s) {
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (Vector2 p : hull) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    s.region.assign({{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}});
    size_t count = hull.size();
    for (size_t i = 0; i < count && !s.region.empty(); ++i) {
        Vector2 a = hull[i], b = hull[(i + 1) % count];
        Vector2 n{-(b.y - a.y), b.x - a.x};  // inward for a counter-clockwise hull
        float len = n.Magnitude();
        if (len <= 0.0f) continue;
        n = n / len;
        // How far the view extends from its centre toward this edge. For a box from (0, 0) to (10,
        // 6) and half size (2, 1), the left edge has reach 2 and the bottom edge 1, which leaves
        // centres with x in 2..8 and y in 1..5.
        float reach = std::fabs(n.x) * ex + std::fabs(n.y) * ey;
        ClipHalfPlane(s.region, n, Vector2::Dot(n, a) + reach, s.clipped);
        std::swap(s.region, s.clipped);
    }
}

float TwiceArea(const std::vector<Vector2>& polygon) {
    float sum = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// The region must not be empty, since its first point is read unconditionally.
Vector2 Nearest(const std::vector<Vector2>& region, Vector2 p) {
    if (region.size() == 1) return region[0];
    // A region squeezed to a line or a point has no inside: only its edges count.
    bool inside = region.size() >= 3 && TwiceArea(region) > kEps;
    for (size_t i = 0; i < region.size() && inside; ++i) {
        Vector2 a = region[i], b = region[(i + 1) % region.size()];
        if ((b - a).SqrMagnitude() <= kEps * kEps) continue;
        // The cross product is the distance from the edge times the edge's length, so scaling the
        // tolerance by that length makes it a plain distance.
        if (Cross(a, b, p) < -kEps * (b - a).Magnitude()) inside = false;
    }
    if (inside) return p;
    Vector2 best = region[0];
    float bestD = std::numeric_limits<float>::max();
    for (size_t i = 0; i < region.size(); ++i) {
        Vector2 q = ClosestOnSegment(region[i], region[(i + 1) % region.size()], p);
        float d = (q - p).SqrMagnitude();
        if (d < bestD) {
            bestD = d;
            best = q;
        }
    }
    return best;
}

}  // namespace

void ConfinerGeometry::ConvexHull(const std::vector<Vector2>& points, std::vector<Vector2>& hull,
                                  std::vector<Vector2>& sorted) {
    std::vector<Vector2>& pts = hull;
    sorted.assign(points.begin(), points.end());
    std::sort(sorted.begin(), sorted.end(),
              [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Sorting has put equal points side by side, so this removes every duplicate.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (sorted.size() < 3) {
        pts = sorted;
        return;
    }
    pts.resize(2 * sorted.size());
    size_t k = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        while (k >= 2 && Cross(pts[k - 2], pts[k - 1], sorted[i]) <= 0) --k;
        pts[k++] = sorted[i];
    }
    // The way back over the top starts at the second-to-last point, as the last is already in the
    // hull; `lower` stops it from popping the finished lower chain.
    for (size_t i = sorted.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(pts[k - 2], pts[k - 1], sorted[i]) <= 0) --k;
        pts[k++] = sorted[i];
    }
    // The way back ends on the starting point, so the repeat is cut off. Points all in one line
    // leave just two.
    pts.resize(k - 1);
}

Vector2 ConfinerGeometry::Confine(const std::vector<Vector2>& polygon, Vector2 center, Vector2 extents,
                                  Scratch& s) {
    if (polygon.size() < 3) return center;
    ConvexHull(polygon, s.hull, s.sorted);
    if (s.hull.size() < 3) return center;
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (Vector2 p : s.hull) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Capping at half the extent leaves the middle as the only place on that axis: a half width of
    // 8 in a box 10 wide becomes 5.
    float ex = std::min(std::max(extents.x, 0.0f), (maxX - minX) * 0.5f);
    float ey = std::min(std::max(extents.y, 0.0f), (maxY - minY) * 0.5f);
    AllowedRegion(s.hull, ex, ey, s);
    if (s.region.empty()) {
        // A slanted shape narrower than the view: shrink the view until some place fits.
        float lo = 0.0f, hi = 1.0f;
        for (int i = 0; i < 20; ++i) {
            float mid = (lo + hi) * 0.5f;
            AllowedRegion(s.hull, ex * mid, ey * mid, s);
            (s.region.empty() ? hi : lo) = mid;
        }
        // The last scale tried may have been one that did not fit, so the region is built again
        // from the largest that did.
        AllowedRegion(s.hull, ex * lo, ey * lo, s);
        if (s.region.empty()) s.region = s.hull;
    }
    return Nearest(s.region, center);
}

}  // namespace engine
