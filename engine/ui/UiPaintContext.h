#pragma once
// What a graphic draws with: the SDL renderer, its node's placement, opacity and masks. Shapes are
// given in the element's local units and clipped to the masks above it (or, for a cut-out, to
// everything outside the innermost one). Drawing reuses its buffers: painting a steady interface
// allocates nothing.
#include <SDL.h>

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/CanvasWalker.h"

namespace engine {

class ScaledTexture;
class Texture2D;

struct UiVertex {
    Vector2 position;  // local units of the element
    Vector2 uv;        // texture space, (0, 0) at the texture's top-left corner
};

enum class MaskSide { Inside, Outside };

class UiPaintContext {
public:
    UiPaintContext(SDL_Renderer* renderer, const CanvasNode& node, Vector2 screenSize, bool softwareRenderer = false)
        : renderer_(renderer), node_(node), screenSize_(screenSize), software_(softwareRenderer) {}

    const CanvasNode& Node() const { return node_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // True on SDL's software renderer, where scaling, blending and tinting cost per pixel.
    bool Software() const { return software_; }
    // Screen pixels per local unit along x and y (canvas scale times the element's scales).
    Vector2 PixelsPerUnit() const;

    // Triangles, three vertices each; texture may be null for a plain colour. `pixels`, when given,
    // is the picture the texture shows: on the software renderer the triangles are then drawn
    // straight into its picture (as plain-colour ones always are), since SDL's software triangles
    // allocate a temporary picture for each draw.
    void DrawTriangles(SDL_Texture* texture, std::span<const UiVertex> triangles, Color color,
                       MaskSide side = MaskSide::Inside, const Texture2D* pixels = nullptr) const;
    // A rectangle in local units showing the texture's uv rectangle (u0, v0 top-left; u1, v1
    // bottom-right); `pixels` as for DrawTriangles.
    void DrawRect(SDL_Texture* texture, const Rect& local, Vector2 uvTopLeft, Vector2 uvBottomRight, Color color,
                  MaskSide side = MaskSide::Inside, const Texture2D* pixels = nullptr) const;
    // A texture shown whole and unscaled, its top-left corner at the pixel nearest to the local
    // point. False when the element is turned or mirrored on screen (draw it as a rectangle then).
    bool DrawPixelExact(SDL_Texture* texture, int width, int height, Vector2 localTopLeft, Color color,
                        MaskSide side = MaskSide::Inside) const;
    // Part of a texture (in its pixels, rows from the top) stretched over a rectangle in local
    // units, columns fromX..toX (0..1 across it) only: straight copies, no blending for an opaque
    // picture, and on the software renderer a copy scaled once into `scaled`. False when the
    // element is turned or mirrored on screen, or for a part of it on a GPU (draw triangles then).
    bool DrawImage(Texture2D& texture, const SDL_Rect& part, const Rect& local, float fromX, float toX, Color color,
                   MaskSide side, ScaledTexture& scaled) const;

    // True when the local rectangle, drawn upright and unclipped, covers every pixel of the screen.
    bool CoversScreen(const Rect& local) const;

private:
    SDL_Rect PixelBounds(const RectTransform::Frame& frame) const;
    // The clip rectangles to draw through for the side; false when nothing is visible.
    template <class Draw>
    void ForEachClip(MaskSide side, Draw draw) const;
    // The local rectangle on screen, in pixels from the top-left; false unless upright.
    bool UprightPixels(const Rect& local, SDL_FRect& out) const;

    SDL_Renderer* renderer_;
    const CanvasNode& node_;
    Vector2 screenSize_;
    bool software_;
};

}  // namespace engine
