#pragma once
// Draws one canvas: every enabled graphic in drawing order, later siblings over earlier ones.
#include <SDL.h>

namespace engine {

class Canvas;

class CanvasPainter {
public:
    static void Paint(Canvas& canvas, SDL_Renderer* renderer);
    // True when the first thing the canvas draws paints the whole screen opaquely.
    static bool CoversScreen(Canvas& canvas);
};

}  // namespace engine
