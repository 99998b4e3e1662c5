#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiPaintContext.h"

namespace engine {

namespace {

// Splits [from, to) at whole numbers: each tile lies inside one repetition of the texture.
template <class F>
void ForEachRepeat(float from, float to, F tile) {
    if (!(to > from)) return;
    // More repeats than this are a mistake in the data; the rest of the rectangle stays empty.
    if (to - from > 64) to = from + 64;
    float start = from;
    while (start < to) {
        float cell = std::floor(start);
        float end = std::min(to, cell + 1);
        if (!(end > start)) break;  // far from zero a float cannot step by one
        if (end - start > 1e-6f) tile(start, end, cell);
        start = end;
    }
}

}  // namespace

void RawImage::Paint(const UiPaintContext& context) {
    Color c = DrawColor(context.Node().alpha);
    Rect r = context.Node().frame.rect;
    SDL_Texture* t = texture ? texture->Native() : nullptr;
    if (!t) {
        context.DrawRect(nullptr, r, {0, 0}, {1, 1}, c);
        return;
    }
    const Rect& uv = uvRect;
    if (!(uv.width > 0 && uv.height > 0)) return;
    // The whole texture once: straight copies, scaled once on the software renderer (a stretch
    // that blends or tints there goes through temporary pictures every frame).
    if (uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1 &&
        context.DrawImage(*texture, {0, 0, texture->Width(), texture->Height()}, r, 0, 1, c, MaskSide::Inside, scaled_))
        return;
    ForEachRepeat(uv.x, uv.xMax(), [&](float ua, float ub, float ucell) {
        ForEachRepeat(uv.y, uv.yMax(), [&](float va, float vb, float vcell) {
            // The tile's place in the rectangle, as fractions across it.
            float fx0 = (ua - uv.x) / uv.width, fx1 = (ub - uv.x) / uv.width;
            float fy0 = (va - uv.y) / uv.height, fy1 = (vb - uv.y) / uv.height;
            Rect local{r.x + r.width * fx0, r.y + r.height * fy0, r.width * (fx1 - fx0), r.height * (fy1 - fy0)};
            // Texture space has its origin at the top-left.
            context.DrawRect(t, local, {ua - ucell, 1 - (vb - vcell)}, {ub - ucell, 1 - (va - vcell)}, c);
        });
    });
}

}  // namespace engine
