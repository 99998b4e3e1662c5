#pragma once
// Collects textured quads and hands runs that share a texture to SDL_RenderGeometry in one call.
// Its buffers are kept between frames, so drawing allocates nothing once they have grown. On the
// software renderer an upright quad goes out as a rectangle copy instead (clipped when it shows
// part of a texel):
// the rasteriser's triangle path is several times slower than its scaled blit, and a picture drawn
// at one size pass after pass is stretched once (ScaledCopies) and copied pixel for pixel. A
// turned or mirrored quad of a known picture is drawn straight into the renderer's picture
// (SoftwarePolygons) when it has one: SDL's triangle path allocates and blends in two passes.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Matrix2x3.h"
#include "engine/render/ScaledCopies.h"

namespace engine {

class SpriteBatch {
public:
    // worldToPixels maps world units to the renderer's pixels (y down).
    // polygonTarget: the software renderer's picture, to draw turned quads into (may be null).
    void Begin(SDL_Renderer* renderer, const Matrix2x3& worldToPixels, bool copyUprightQuads,
               SDL_Surface* polygonTarget = nullptr);
    const Matrix2x3& WorldToPixels() const { return worldToPixels_; }
    // Corners in world units, in the order lower-left, lower-right, upper-right, upper-left; uv in
    // the texture's 0..1 space with (0, 0) at its top-left corner.
    // `source`, when given, is the picture `texture` shows: its stretches may then be kept (unless
    // keepStretch is false: a particle's size and colour change every frame) and its turned quads
    // drawn straight into the software renderer's picture. A quad wholly off the output is dropped.
    void Quad(SDL_Texture* texture, const Vector2 (&world)[4], const Vector2 (&uv)[4], SDL_Color color,
              const std::shared_ptr<Texture2D>* source = nullptr, bool keepStretch = true);
    void Flush();
    // False when a world rectangle lands wholly off the output, a pixel to spare, so that nothing
    // within it would be drawn: its picture need not even be painted.
    bool Shows(const Rect& world) const;
    // The output is cleared (to `colour`) right before the first drawing of the
    // pass, unless that drawing is an opaque copy over every pixel of it, which makes the clear
    // moot (it then clears only around it). ClearIfPending clears now if nothing was drawn.
    void ClearBeforeDrawing(SDL_Color colour) {
        clearPending_ = true;
        clearColour_ = colour;
    }
    void ClearIfPending();
    long long DrawCalls() const { return drawCalls_; }
    // The kept stretches go; call while their renderer is still there.
    void DropCopies() { copies_.Clear(); }
    std::size_t KeptCopies() const { return copies_.Count(); }

private:
    // The pending clear, of the output less what an opaque copy about to be drawn covers.
    void ClearAround(const SDL_Rect& covered);
    // Fills the rectangles (all the output when none) with the clear colour, as a clear fills.
    void FillClear(const SDL_Rect* rects, int count);
    // Draws the quad into the polygon target, if it can.
    bool TryPolygon(SDL_Texture* texture, const Vector2 (&pixels)[4], const Vector2 (&uv)[4], SDL_Color color,
                    const std::shared_ptr<Texture2D>* source);
    bool TryCopy(SDL_Texture* texture, const Vector2 (&pixels)[4], const Vector2 (&uv)[4], SDL_Color color,
                 const std::shared_ptr<Texture2D>* source);
    // clip: the pixels the copy is clipped to, when it is.
    void CopyRect(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color,
                  const std::shared_ptr<Texture2D>* source, const SDL_Rect* clip);
    // A stretch that is not kept, drawn into the polygon target, if it can be.
    bool StretchIntoTarget(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color,
                           const std::shared_ptr<Texture2D>& source);
    // Draws the kept stretch of src at dst, if there is one.
    bool CopyKeptStretch(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color,
                         const std::shared_ptr<Texture2D>& source, const SDL_Rect* clip);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Matrix2x3 worldToPixels_;
    bool copyUpright_ = false;
    SDL_Surface* polygonTarget_ = nullptr;
    SDL_Point output_{0, 0};
    bool keepStretch_ = true;
    bool clearPending_ = false;
    SDL_Color clearColour_{0, 0, 0, 255};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    long long drawCalls_ = 0;
    ScaledCopies copies_;
};

}  // namespace engine
