#include "engine/render/SoftwarePolygons.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// x * y / 255 for bytes, cut down as SDL's blitters cut it, so that both round alike.
inline std::uint32_t Mul255(std::uint32_t x, std::uint32_t y) { return x * y / 255; }

struct Edge {
    float a, b, c;  // inside where a*x + b*y + c > 0, or == 0 on a top or left edge
    bool topLeft;
};

// A texel's four bytes, the first lowest.
inline std::uint32_t Texel(const std::uint8_t* t) {
    std::uint32_t v;
    std::memcpy(&v, t, 4);
    return v;
}

// (a * (128 - w) + b * w) >> 7 for each of the four bytes, two at a time: no field of 16 bits
// overflows into the next (255 * 128 < 65536).
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    constexpr std::uint32_t kEvery = 0x00FF00FFu;
    const std::uint32_t low = (((a & kEvery) * (128 - w) + (b & kEvery) * w) >> 7) & kEvery;
    const std::uint32_t high = ((((a >> 8) & kEvery) * (128 - w) + ((b >> 8) & kEvery) * w) >> 7) & kEvery;
    return low | (high << 8);
}

enum class Sampling { Fill, Nearest, NearestUntinted, Smooth };

// A shaded pixel over what is there, as SDL blends: the source times its alpha, plus what is there
// times the rest.
inline void Put(std::uint32_t& out, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a,
                bool keepsAlpha) {
    if (a == 0) return;
    if (a == 255) {
        out = 0xFF000000u | (r << 16) | (g << 8) | b;
        return;
    }
    const std::uint32_t keep = 255 - a;
    const std::uint32_t dr = (out >> 16) & 0xFF, dg = (out >> 8) & 0xFF, db = out & 0xFF;
    const std::uint32_t da = keepsAlpha ? out >> 24 : 255;
    out = ((a + Mul255(da, keep)) << 24) | ((Mul255(r, a) + Mul255(dr, keep)) << 16) |
          ((Mul255(g, a) + Mul255(dg, keep)) << 8) | (Mul255(b, a) + Mul255(db, keep));
}

// What every pixel of a polygon's spans shares.
struct Shading {
    const std::uint8_t* rgba;
    std::size_t stride;
    int last, lastRow;  // the picture's last column and row
    std::uint32_t cr, cg, cb, ca;
    bool keepsAlpha;
    float dudx, dvdx;  // texel coordinates per pixel along a row
};

// One row's pixels xs..xe (exclusive), u and v at the first one's centre. Made once per way of
// sampling, so that the loop tests nothing that is the same for the whole polygon.
template <Sampling kMode, bool kLevel>
void ShadeSpan(std::uint32_t* row, int xs, int xe, float u, float v, const Shading& s) {
    // Along an upright row the texel row stays the same: its place and weight are found once.
    int rowY = 0, nextRowY = 0;
    std::uint32_t rowWeight = 0;
    if constexpr (kMode == Sampling::Smooth && kLevel) {
        const float fv = std::clamp(v - 0.5f, 0.0f, static_cast<float>(s.lastRow));
        rowY = static_cast<int>(fv);
        nextRowY = std::min(rowY + 1, s.lastRow);
        rowWeight = static_cast<std::uint32_t>((fv - static_cast<float>(rowY)) * 128.0f);
    }
    for (int x = xs; x < xe; ++x, u += s.dudx, v += s.dvdx) {
        std::uint32_t r = s.cr, g = s.cg, b = s.cb, a = s.ca;
        if constexpr (kMode == Sampling::Smooth) {
            // Between texel centres, clamped at the picture's edges.
            const float fu = std::clamp(u - 0.5f, 0.0f, static_cast<float>(s.last));
            int iy = rowY, ny = nextRowY;
            std::uint32_t wy = rowWeight;
            if constexpr (!kLevel) {
                const float fv = std::clamp(v - 0.5f, 0.0f, static_cast<float>(s.lastRow));
                iy = static_cast<int>(fv);
                ny = std::min(iy + 1, s.lastRow);
                wy = static_cast<std::uint32_t>((fv - static_cast<float>(iy)) * 128.0f);
            }
            const int ix = static_cast<int>(fu);
            const int nx = std::min(ix + 1, s.last);
            const std::uint8_t* t00 = s.rgba + (static_cast<std::size_t>(iy) * s.stride + ix) * 4;
            const std::uint8_t* t10 = s.rgba + (static_cast<std::size_t>(iy) * s.stride + nx) * 4;
            const std::uint8_t* t01 = s.rgba + (static_cast<std::size_t>(ny) * s.stride + ix) * 4;
            const std::uint8_t* t11 = s.rgba + (static_cast<std::size_t>(ny) * s.stride + nx) * 4;
            if ((t00[3] | t10[3] | t01[3] | t11[3]) == 0) continue;  // clear all round: nothing shows
            // Weights of 7 bits, as SDL's linear stretch weighs.
            const std::uint32_t wx = static_cast<std::uint32_t>((fu - static_cast<float>(ix)) * 128.0f);
            const std::uint32_t mixed = Lerp(Lerp(Texel(t00), Texel(t10), wx), Lerp(Texel(t01), Texel(t11), wx), wy);
            if ((mixed >> 24) == 0) continue;
            r = Mul255(mixed & 0xFF, s.cr), g = Mul255((mixed >> 8) & 0xFF, s.cg);
            b = Mul255((mixed >> 16) & 0xFF, s.cb), a = Mul255(mixed >> 24, s.ca);
        } else if constexpr (kMode != Sampling::Fill) {
            // Cut toward zero: the same as rounding down once clamped at 0.
            const int tx = std::clamp(static_cast<int>(u), 0, s.last);
            const int ty = std::clamp(static_cast<int>(v), 0, s.lastRow);
            const std::uint8_t* t = s.rgba + (static_cast<std::size_t>(ty) * s.stride + tx) * 4;
            if (t[3] == 0) continue;
            if constexpr (kMode == Sampling::NearestUntinted) {
                r = t[0], g = t[1], b = t[2], a = t[3];
            } else {
                r = Mul255(t[0], s.cr), g = Mul255(t[1], s.cg), b = Mul255(t[2], s.cb), a = Mul255(t[3], s.ca);
            }
        }
        Put(row[x], r, g, b, a, s.keepsAlpha);
    }
}

using Span = void (*)(std::uint32_t*, int, int, float, float, const Shading&);

// An upright, unturned quad: the texel column a pixel samples depends on its column alone and the
// texel row on its row alone. Where each column samples is found once for the whole quad, each
// row's texel rows once per row, and a pixel only mixes and blends: the very pixels ShadeSpan gives
// (u is stepped along the columns from the same start as there).
struct Stepped {
    int xs, xe, ys, ye;           // the pixels drawn, ends exclusive
    float u;                      // at the centre of column xs
    float vBase, originY, dvdy;   // v at row y: vBase + (y + 0.5 - originY) * dvdy
};

constexpr int kChunk = 512;  // columns whose places are kept at a time, on the stack

// Where a column samples: between texel columns ix and nx, nx weighing wx of 128.
struct Column {
    int ix, nx;
    std::uint32_t wx;
};

// One texel row mixed along the columns, as a smooth pixel mixes its upper and its lower pair of
// texels first. A texel row is shared by the many pixel rows of a stretch, so each pair is mixed
// once for all of them; the last two are kept, a pixel row mixing its upper and lower texel rows.
struct MixedRow {
    int texelRow = -1;
    std::uint32_t rgba[kChunk];
    bool shows[kChunk];  // either texel not clear
    bool opaque = false;  // every texel opaque: so is every pixel mixed from this row and another such
};

struct MixedRows {
    MixedRow rows[2];
    void Reset() { rows[0].texelRow = rows[1].texelRow = -1; }
    // The texel row mixed for columns cs..ce, kept in a place other than `keep`'s.
    const MixedRow& Get(int texelRow, const MixedRow* keep, int cs, int ce, const Column* columns, const Shading& s) {
        for (const MixedRow& r : rows)
            if (r.texelRow == texelRow) return r;
        MixedRow& r = keep == &rows[0] ? rows[1] : rows[0];
        const std::uint8_t* texels = s.rgba + static_cast<std::size_t>(texelRow) * s.stride * 4;
        std::uint8_t all = 255;
        for (int i = 0; i < ce - cs; ++i) {
            const std::uint8_t *a = texels + columns[i].ix * 4, *b = texels + columns[i].nx * 4;
            r.shows[i] = (a[3] | b[3]) != 0;
            all &= a[3] & b[3];
            r.rgba[i] = Lerp(Texel(a), Texel(b), columns[i].wx);
        }
        r.opaque = all == 255;
        r.texelRow = texelRow;
        return r;
    }
};

template <Sampling kMode, bool kTinted>
void ShadeStepped(SDL_Surface& target, const Stepped& q, const Shading& s) {
    Column columns[kChunk];
    MixedRows mixed;
    float u = q.u;
    for (int cs = q.xs; cs < q.xe; cs += kChunk) {
        const int ce = std::min(cs + kChunk, q.xe);
        mixed.Reset();
        for (int x = cs; x < ce; ++x, u += s.dudx) {
            Column& c = columns[x - cs];
            if constexpr (kMode == Sampling::Smooth) {
                const float fu = std::clamp(u - 0.5f, 0.0f, static_cast<float>(s.last));
                c.ix = static_cast<int>(fu);
                c.nx = std::min(c.ix + 1, s.last);
                c.wx = static_cast<std::uint32_t>((fu - static_cast<float>(c.ix)) * 128.0f);
            } else {
                c.ix = std::clamp(static_cast<int>(u), 0, s.last);
                c.nx = c.ix;
                c.wx = 0;
            }
        }
        for (int y = q.ys; y < q.ye; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            const float v = q.vBase + (py - q.originY) * q.dvdy;
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * target.pitch);
            if constexpr (kMode == Sampling::Smooth) {
                const float fv = std::clamp(v - 0.5f, 0.0f, static_cast<float>(s.lastRow));
                const int iy = static_cast<int>(fv);
                const int ny = std::min(iy + 1, s.lastRow);
                const std::uint32_t wy = static_cast<std::uint32_t>((fv - static_cast<float>(iy)) * 128.0f);
                const MixedRow& top = mixed.Get(iy, nullptr, cs, ce, columns, s);
                const MixedRow& bottom = mixed.Get(ny, &top, cs, ce, columns, s);
                // Mixed down in a loop of its own, which the compiler can do several at a time.
                std::uint32_t down[kChunk];
                for (int i = 0; i < ce - cs; ++i) down[i] = Lerp(top.rgba[i], bottom.rgba[i], wy);
                if (!kTinted && top.opaque && bottom.opaque) {
                    // Opaque throughout: each pixel is the mixed one, its bytes in the target's order.
                    for (int x = cs; x < ce; ++x) {
                        const std::uint32_t m = down[x - cs];
                        row[x] = 0xFF000000u | ((m & 0xFF) << 16) | (m & 0xFF00u) | ((m >> 16) & 0xFF);
                    }
                    continue;
                }
                for (int x = cs; x < ce; ++x) {
                    const int i = x - cs;
                    if (!top.shows[i] && !bottom.shows[i]) continue;  // four clear texels
                    const std::uint32_t m = down[i];
                    if ((m >> 24) == 0) continue;
                    // Untinted, the modulation keeps every byte as it is.
                    if constexpr (kTinted)
                        Put(row[x], Mul255(m & 0xFF, s.cr), Mul255((m >> 8) & 0xFF, s.cg),
                            Mul255((m >> 16) & 0xFF, s.cb), Mul255(m >> 24, s.ca), s.keepsAlpha);
                    else
                        Put(row[x], m & 0xFF, (m >> 8) & 0xFF, (m >> 16) & 0xFF, m >> 24, s.keepsAlpha);
                }
            } else {
                const int ty = std::clamp(static_cast<int>(v), 0, s.lastRow);
                const std::uint8_t* texels = s.rgba + static_cast<std::size_t>(ty) * s.stride * 4;
                for (int x = cs; x < ce; ++x) {
                    const std::uint8_t* t = texels + columns[x - cs].ix * 4;
                    if (t[3] == 0) continue;
                    if constexpr (kTinted)
                        Put(row[x], Mul255(t[0], s.cr), Mul255(t[1], s.cg), Mul255(t[2], s.cb), Mul255(t[3], s.ca),
                            s.keepsAlpha);
                    else
                        Put(row[x], t[0], t[1], t[2], t[3], s.keepsAlpha);
                }
            }
        }
    }
}

}  // namespace

bool CanDrawPolygonsInto(const SDL_Surface* target) {
    if (!target || !target->pixels || !target->format) return false;
    const Uint32 f = target->format->format;
    return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888;
}

void DrawPolygon(SDL_Surface& target, const SDL_Rect& clip, const TexelSource& texels, const SDL_Vertex* corners,
                 int count, SDL_Color color, UprightPath uprightPath) {
    if (count < 3 || count > 4 || color.a == 0) return;
    // Corners on whole pixels, as SDL's software renderer places its triangles' corners.
    SDL_Vertex p[4];
    for (int i = 0; i < count; ++i) {
        p[i] = corners[i];
        p[i].position = {std::floor(corners[i].position.x), std::floor(corners[i].position.y)};
    }
    // Signed area: the edges are oriented so that inside is positive whichever way the corners go.
    float area = 0;
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint& s = p[i].position;
        const SDL_FPoint& t = p[(i + 1) % count].position;
        area += s.x * t.y - t.x * s.y;
    }
    if (!(std::fabs(area) > 1e-6f)) return;
    const float sign = area > 0 ? 1.0f : -1.0f;
    Edge edges[4];
    float minX = p[0].position.x, maxX = minX, minY = p[0].position.y, maxY = minY;
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint& s = p[i].position;
        const SDL_FPoint& t = p[(i + 1) % count].position;
        // Inside to the left of s->t for a positive (clockwise on screen, y down) polygon.
        Edge& e = edges[i];
        e.a = -(t.y - s.y) * sign;
        e.b = (t.x - s.x) * sign;
        e.c = -(e.a * s.x + e.b * s.y);
        // A top edge runs level with the inside below it; a left edge has the inside to its right.
        e.topLeft = e.a > 0 || (e.a == 0 && e.b > 0);
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
    }
    SDL_Rect bounds{0, 0, target.w, target.h};
    SDL_IntersectRect(&bounds, &clip, &bounds);
    const int x0 = std::max(bounds.x, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(bounds.x + bounds.w, static_cast<int>(std::ceil(maxX)) + 1);
    const int y0 = std::max(bounds.y, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(bounds.y + bounds.h, static_cast<int>(std::ceil(maxY)) + 1);
    if (x0 >= x1 || y0 >= y1) return;

    // uv as an affine function of the pixel, from the first three corners.
    const SDL_FPoint &q0 = p[0].position, &q1 = p[1].position, &q2 = p[2].position;
    const float d = (q1.x - q0.x) * (q2.y - q0.y) - (q2.x - q0.x) * (q1.y - q0.y);
    if (!(std::fabs(d) > 1e-9f)) return;
    const bool textured = texels.rgba && texels.width > 0 && texels.height > 0;
    const float tw = textured ? static_cast<float>(texels.width) : 1.0f;
    const float th = textured ? static_cast<float>(texels.height) : 1.0f;
    // Texel coordinates (uv times the picture's size) per pixel step.
    const float u0 = p[0].tex_coord.x * tw, u1 = p[1].tex_coord.x * tw, u2 = p[2].tex_coord.x * tw;
    const float v0 = p[0].tex_coord.y * th, v1 = p[1].tex_coord.y * th, v2 = p[2].tex_coord.y * th;
    const float dudx = ((u1 - u0) * (q2.y - q0.y) - (u2 - u0) * (q1.y - q0.y)) / d;
    const float dudy = ((u2 - u0) * (q1.x - q0.x) - (u1 - u0) * (q2.x - q0.x)) / d;
    const float dvdx = ((v1 - v0) * (q2.y - q0.y) - (v2 - v0) * (q1.y - q0.y)) / d;
    const float dvdy = ((v2 - v0) * (q1.x - q0.x) - (v1 - v0) * (q2.x - q0.x)) / d;

    const bool untinted = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    const Shading shading{textured ? texels.rgba : nullptr,
                          static_cast<std::size_t>(texels.stride > 0 ? texels.stride : texels.width),
                          textured ? texels.width - 1 : 0,
                          textured ? texels.height - 1 : 0,
                          color.r, color.g, color.b, color.a,
                          target.format->format == SDL_PIXELFORMAT_ARGB8888,
                          dudx, dvdx};
    const Span span = !textured        ? ShadeSpan<Sampling::Fill, false>
                      : !texels.smooth ? (untinted ? ShadeSpan<Sampling::NearestUntinted, false>
                                                   : ShadeSpan<Sampling::Nearest, false>)
                      : dvdx == 0.0f   ? ShadeSpan<Sampling::Smooth, true>
                                       : ShadeSpan<Sampling::Smooth, false>;
    // An upright rectangle (a stretch, a particle) has corners on whole pixels, so no pixel centre
    // lies on an edge: every row spans the same pixels, and the edges need no testing.
    const bool upright = count == 4 && ((p[0].position.x == p[3].position.x && p[1].position.x == p[2].position.x &&
                                         p[0].position.y == p[1].position.y && p[2].position.y == p[3].position.y) ||
                                        (p[0].position.x == p[1].position.x && p[2].position.x == p[3].position.x &&
                                         p[0].position.y == p[3].position.y && p[1].position.y == p[2].position.y));
    if (upright) {
        const int left = static_cast<int>(minX), right = static_cast<int>(maxX);
        const int top = static_cast<int>(minY), bottom = static_cast<int>(maxY);
        const int xs = std::max(left, x0), xe = std::min(right, x1);
        const int ys = std::max(top, y0), ye = std::min(bottom, y1);
        if (xs >= xe || ys >= ye) return;
        const float px = static_cast<float>(xs) + 0.5f;
        if (uprightPath == UprightPath::Stepped && textured && dudy == 0.0f && dvdx == 0.0f) {
            // u as each row starts it, the same for every row since it does not change down them.
            const float py = static_cast<float>(ys) + 0.5f;
            const Stepped q{xs, xe, ys, ye, u0 + (px - q0.x) * dudx + (py - q0.y) * dudy,
                            v0 + (px - q0.x) * dvdx, q0.y, dvdy};
            if (texels.smooth)
                (untinted ? ShadeStepped<Sampling::Smooth, false> : ShadeStepped<Sampling::Smooth, true>)(
                    target, q, shading);
            else
                (untinted ? ShadeStepped<Sampling::Nearest, false> : ShadeStepped<Sampling::Nearest, true>)(
                    target, q, shading);
            return;
        }
        for (int y = ys; y < ye; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * target.pitch);
            const float u = u0 + (px - q0.x) * dudx + (py - q0.y) * dudy;
            const float v = v0 + (px - q0.x) * dvdx + (py - q0.y) * dvdy;
            span(row, xs, xe, u, v, shading);
        }
        return;
    }
    for (int y = y0; y < y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The row's span: where every edge's value is inside.
        float from = static_cast<float>(x0), to = static_cast<float>(x1);
        bool empty = false;
        for (int i = 0; i < count && !empty; ++i) {
            const Edge& e = edges[i];
            const float rest = e.b * py + e.c;  // e.a * px + rest
            if (e.a == 0) {
                if (rest < 0 || (rest == 0 && !e.topLeft)) empty = true;
                continue;
            }
            // px = -rest / e.a is where the edge crosses the row.
            const float cross = -rest / e.a;
            if (e.a > 0)
                from = std::max(from, cross);  // inside for px > cross (>= on a left edge)
            else
                to = std::min(to, cross);  // inside for px < cross (<= on a top-left edge)
        }
        if (empty) continue;
        // Pixel centres px = x + 0.5 within [from, to]; ties follow the edges' rule only loosely.
        int xs = static_cast<int>(std::ceil(from - 0.5f));
        int xe = static_cast<int>(std::ceil(to - 0.5f));  // exclusive
        xs = std::max(xs, x0);
        xe = std::min(xe, x1);
        if (xs >= xe) continue;
        // Drop a first or last pixel that only touches an edge it does not own.
        auto inside = [&](int x) {
            const float px = static_cast<float>(x) + 0.5f;
            for (int i = 0; i < count; ++i) {
                const float v = edges[i].a * px + edges[i].b * py + edges[i].c;
                if (v < 0 || (v == 0 && !edges[i].topLeft)) return false;
            }
            return true;
        };
        if (!inside(xs)) ++xs;
        if (xe > xs && !inside(xe - 1)) --xe;
        if (xs >= xe) continue;
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * target.pitch);
        const float px = static_cast<float>(xs) + 0.5f;
        float u = u0 + (px - q0.x) * dudx + (py - q0.y) * dudy;
        float v = v0 + (px - q0.x) * dvdx + (py - q0.y) * dvdy;
        span(row, xs, xe, u, v, shading);
    }
}

}  // namespace engine
