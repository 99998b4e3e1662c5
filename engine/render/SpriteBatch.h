#pragma once
// Collects textured quads and hands runs that share a texture to SDL_RenderGeometry in one call.
// Its buffers are kept between frames, so drawing allocates nothing once they have grown. On the
// software renderer an upright quad showing whole texels goes out as a rectangle copy instead:
// the rasteriser's triangle path is several times slower than its scaled blit.
#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Matrix2x3.h"

namespace engine {

class SpriteBatch {
public:
    // worldToPixels maps world units to the renderer's pixels (y down).
    void Begin(SDL_Renderer* renderer, const Matrix2x3& worldToPixels, bool copyUprightQuads);
    const Matrix2x3& WorldToPixels() const { return worldToPixels_; }
    // Corners in world units, in the order lower-left, lower-right, upper-right, upper-left; uv in
    // the texture's 0..1 space with (0, 0) at its top-left corner.
    void Quad(SDL_Texture* texture, const Vector2 (&world)[4], const Vector2 (&uv)[4], SDL_Color color);
    void Flush();
    long long DrawCalls() const { return drawCalls_; }

private:
    bool TryCopy(SDL_Texture* texture, const Vector2 (&pixels)[4], const Vector2 (&uv)[4], SDL_Color color);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Matrix2x3 worldToPixels_;
    bool copyUpright_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    long long drawCalls_ = 0;
};

}  // namespace engine
