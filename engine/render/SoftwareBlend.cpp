/*
 * Blends rows of 32-bit pixels with integer arithmetic chosen at run time to match what
 * SDL_BlitSurface produces. The first call to either public function runs a trial blit on two
 * scratch surfaces and compares it with both candidate formulas; the result is kept for the rest
 * of the process. BlendRows then picks the Blend instance for that formula. Blend copies opaque
 * pixels, skips clear ones and applies the formula to the rest, four at a time for the wide one
 * where SSE2 is available.
 */
#include "engine/render/SoftwareBlend.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// The blends SDL's blitters are known to use for a pixel neither clear nor opaque.
// Its 64-bit blitter: each channel times alpha (the alpha channel times 255), plus the target's
// times 255 - alpha, each cut down to 8 bits before the sum.
inline std::uint32_t BlendWide(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    const std::uint32_t keep = 255 - a;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= ((((s >> shift) & 0xFF) * a >> 8) + (((d >> shift) & 0xFF) * keep >> 8)) << shift;
    // Both cuts round down, so alpha 128 over an opaque target gives 127 + 126 = 253, not 255. The
    // trial compares this byte too, so rounding it better would break the match.
    return out | ((((s >> 24) * 255 >> 8) + ((d >> 24) * keep >> 8)) << 24);
}

// Its plain C blitter: red and blue, then green, moved toward the source by alpha / 256.
inline std::uint32_t BlendNarrow(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    std::uint32_t rb = d & 0xFF00FF;
    // The difference may wrap below zero, and the mask drops the borrowed bits. Blue 0 over 100 at
    // alpha 128 leaves 50 in the low byte, with stray bits only above it.
    rb = (rb + (((s & 0xFF00FF) - rb) * a >> 8)) & 0xFF00FF;
    std::uint32_t g = d & 0xFF00;
    g = (g + (((s & 0xFF00) - g) * a >> 8)) & 0xFF00;
    const std::uint32_t da = a + ((d >> 24) * (a ^ 0xFF) >> 8);
    return rb | g | (da << 24);
}

// Unknown stands both for a trial that could not run and for one that neither formula matched.
enum class Arithmetic { Unknown, Wide, Narrow };

#if defined(__SSE2__)
// BlendWide for four pixels at once, each clear one left as it was and each opaque one copied.
inline __m128i BlendWide4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i a32 = _mm_srli_epi32(s, 24);
    const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    // The alpha words become 255 in `times` only; `keep` is taken from the plain alpha, as in
    // BlendWide.
    const __m128i alphaLane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
    const __m128i bytes = _mm_set1_epi16(0xFF);
    const __m128i aLo = _mm_unpacklo_epi32(a16, a16), aHi = _mm_unpackhi_epi32(a16, a16);
    auto half = [&](__m128i sh, __m128i dh, __m128i a) {
        const __m128i times = _mm_or_si128(a, alphaLane), keep = _mm_xor_si128(a, bytes);
        // A product is at most 255 * 255 = 65025, so the low 16 bits hold it whole, and the shift
        // must be the unsigned one.
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sh, times), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(dh, keep), 8));
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), aLo);
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), aHi);
    const __m128i blended = _mm_packus_epi16(lo, hi);
    const __m128i clear = _mm_cmpeq_epi32(a32, zero), opaque = _mm_cmpeq_epi32(a32, _mm_set1_epi32(255));
    const __m128i between = _mm_andnot_si128(_mm_or_si128(clear, opaque), blended);
    return _mm_or_si128(between, _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s)));
}
#endif

template <Arithmetic kind>
void Blend(const std::uint8_t* source, int sourcePitch, std::uint8_t* target, int targetPitch, int width, int rows) {
    for (int y = 0; y < rows; ++y) {
        const auto* s = reinterpret_cast<const std::uint32_t*>(source + static_cast<std::ptrdiff_t>(y) * sourcePitch);
        auto* d = reinterpret_cast<std::uint32_t*>(target + static_cast<std::ptrdiff_t>(y) * targetPitch);
        int x = 0;
#if defined(__SSE2__)
        if constexpr (kind == Arithmetic::Wide) {
            const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000u));
            // The last one to three pixels, and each pixel when this block is not used, fall to
            // the loop below, which goes on from the same x.
            for (; x + 4 <= width; x += 4) {
                const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
                // The mask has one bit per byte, so 0xFFFF means all four pixels passed the test.
                const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(p, alphas), _mm_setzero_si128()));
                if (clear == 0xFFFF) continue;
                const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(p, alphas), alphas));
                if (opaque == 0xFFFF) {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), p);
                    continue;
                }
                const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), BlendWide4(p, q));
            }
        }
#endif
        for (; x < width; ++x) {
            const std::uint32_t p = s[x], a = p >> 24;
            if (a == 255)
                d[x] = p;
            else if (a != 0)
                d[x] = kind == Arithmetic::Wide ? BlendWide(p, d[x], a) : BlendNarrow(p, d[x], a);
        }
    }
}

// Blends a sample of every alpha over varied targets through SDL and both ways here.
Arithmetic FindArithmetic() {
    constexpr int w = 256, h = 32;
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* onto = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    Arithmetic found = Arithmetic::Unknown;
    // The code below indexes both pictures as one run of w * h pixels, which holds only without
    // padding between rows.
    if (from && onto && from->pitch == w * 4 && onto->pitch == w * 4) {
        auto* s = static_cast<std::uint32_t*>(from->pixels);
        auto* d = static_cast<std::uint32_t*>(onto->pixels);
        std::uint32_t seed = 12345;
        auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
        for (int i = 0; i < w * h; ++i) {
            // The column is the alpha, so each row covers 0 to 255; the shift keeps random bits
            // out of that byte.
            s[i] = (static_cast<std::uint32_t>(i % w) << 24) | (next() >> 8);
            d[i] = (i / w) % 2 ? (next() | 0xFF000000u) : next();
        }
        // The blit overwrites the target, so each formula needs this copy to start from the same
        // pixels.
        const std::vector<std::uint32_t> before(d, d + w * h);
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
        if (SDL_BlitSurface(from, nullptr, onto, nullptr) == 0) {
            const std::vector<std::uint32_t> sdl(d, d + w * h);
            for (Arithmetic kind : {Arithmetic::Wide, Arithmetic::Narrow}) {
                std::vector<std::uint32_t> mine = before;
                // In two parts, so that rows of odd widths are tried too.
                auto blend = kind == Arithmetic::Wide ? Blend<Arithmetic::Wide> : Blend<Arithmetic::Narrow>;
                // Widths 249 and 7 leave one and three pixels over after groups of four.
                constexpr int split = w - 7;
                blend(reinterpret_cast<const std::uint8_t*>(s), w * 4, reinterpret_cast<std::uint8_t*>(mine.data()),
                      w * 4, split, h);
                blend(reinterpret_cast<const std::uint8_t*>(s + split), w * 4,
                      reinterpret_cast<std::uint8_t*>(mine.data() + split), w * 4, w - split, h);
                // One differing byte in any of the 8192 pixels rejects the formula.
                if (mine == sdl) {
                    found = kind;
                    break;
                }
            }
        }
    }
    if (from) SDL_FreeSurface(from);
    if (onto) SDL_FreeSurface(onto);
    return found;
}

Arithmetic Current() {
    // Initialisation of a local static runs once, even when several threads arrive together.
    static const Arithmetic kind = FindArithmetic();
    return kind;
}

}  // namespace

bool CanBlendLikeSdl() { return Current() != Arithmetic::Unknown; }

void BlendRows(const std::uint8_t* source, int sourcePitch, std::uint8_t* target, int targetPitch, int width,
               int rows) {
    switch (Current()) {
        case Arithmetic::Wide:
            Blend<Arithmetic::Wide>(source, sourcePitch, target, targetPitch, width, rows);
            return;
        case Arithmetic::Narrow:
            Blend<Arithmetic::Narrow>(source, sourcePitch, target, targetPitch, width, rows);
            return;
        // The target is left untouched, so a caller that skipped CanBlendLikeSdl() sees nothing
        // drawn.
        case Arithmetic::Unknown:
            return;
    }
}

}  // namespace engine
