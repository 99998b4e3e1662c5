#pragma once
// What a graphic draws with: the SDL renderer, its node's placement, opacity and masks. Shapes are
// given in the element's local units and clipped to the masks above it (or, for a cut-out, to
// everything outside the innermost one).
#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/CanvasWalker.h"

namespace engine {

struct UiVertex {
    Vector2 position;  // local units of the element
    Vector2 uv;        // texture space, (0, 0) at the texture's top-left corner
};

enum class MaskSide { Inside, Outside };

class UiPaintContext {
public:
    UiPaintContext(SDL_Renderer* renderer, const CanvasNode& node, Vector2 screenSize)
        : renderer_(renderer), node_(node), screenSize_(screenSize) {}

    const CanvasNode& Node() const { return node_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // Screen pixels per local unit along x and y (canvas scale times the element's scales).
    Vector2 PixelsPerUnit() const;

    // Triangles, three vertices each; texture may be null for a plain colour.
    void DrawTriangles(SDL_Texture* texture, const std::vector<UiVertex>& triangles, Color color,
                       MaskSide side = MaskSide::Inside) const;
    // A rectangle in local units showing the texture's uv rectangle (u0, v0 top-left; u1, v1 bottom-right).
    void DrawRect(SDL_Texture* texture, const Rect& local, Vector2 uvTopLeft, Vector2 uvBottomRight, Color color,
                  MaskSide side = MaskSide::Inside) const;

private:
    SDL_Rect PixelBounds(const RectTransform::Frame& frame) const;
    void Submit(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices) const;

    SDL_Renderer* renderer_;
    const CanvasNode& node_;
    Vector2 screenSize_;
};

}  // namespace engine
