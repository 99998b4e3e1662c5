#include "engine/render/TextureRepeat.h"

#include <algorithm>
#include <cmath>

namespace engine {

int TextureRepeat::Split(float t0, float t1, RepeatPiece (&out)[kMaxPieces]) {
    double a = t0, b = t1;
    double span = b - a;
    if (std::fabs(span) < 1e-9) {
        // The whole quad shows one texel column: the fraction of that single coordinate.
        float f = static_cast<float>(a - std::floor(a));
        out[0] = {0.0f, 1.0f, f, f};
        return 1;
    }
    double lo = std::min(a, b), hi = std::max(a, b);
    int count = 0;
    // Tolerance keeps a range that ends on a whole number from adding a sliver piece.
    constexpr double eps = 1e-6;
    for (double cell = std::floor(lo + eps); cell < hi - eps && count < kMaxPieces; cell += 1.0) {
        double p = std::max(lo, cell), q = std::min(hi, cell + 1.0);
        if (q - p <= eps) continue;
        double s0 = (p - a) / span, s1 = (q - a) / span;
        double f0 = p - cell, f1 = q - cell;
        if (span < 0) {
            std::swap(s0, s1);
            std::swap(f0, f1);
        }
        out[count++] = {static_cast<float>(s0), static_cast<float>(s1), static_cast<float>(f0),
                        static_cast<float>(f1)};
    }
    if (span < 0) std::reverse(out, out + count);
    return count;
}

}  // namespace engine
