#pragma once
// Turned pictures and fans drawn straight into the software renderer's surface. SDL's software
// triangle path rasterises each blended triangle into a temporary picture it allocates and frees,
// then blends that picture over the target: two passes over the pixels and an allocation per draw.
// Here a convex polygon of three or four corners (a triangle, or a turned quad, which is a
// parallelogram) is sampled and blended in one pass, with nothing allocated. Sampling is nearest
// texel, as SDL's triangle path samples, or linear, as its linear stretch does (which with a tint
// or blending also goes through temporary pictures); the colour modulates the texel and the result is blended
// as SDL_BLENDMODE_BLEND blends. Pixels whose centre lies on an edge belong to one side only (the
// top-left rule), so the triangles of a fan never blend a pixel twice.
#include <SDL.h>

#include <cstdint>

namespace engine {

// Pixels of a picture, rows from the top, 4 bytes a pixel in R, G, B, A order. No pixels: the
// polygon is filled with its colour.
struct TexelSource {
    const std::uint8_t* rgba = nullptr;
    int width = 0, height = 0;
    bool smooth = false;  // sampled between the four nearest texels, as a linear stretch samples
    int stride = 0;       // texels from one row to the next; 0: width (a part of a larger picture)
};

// True when polygons can be drawn into this surface (32-bit ARGB or XRGB).
bool CanDrawPolygonsInto(const SDL_Surface* target);

// Corners in target pixels (y down) with uv in 0..1 of the picture, in order around the polygon;
// the uv across it is taken from the first three corners (exact for a triangle or a
// parallelogram). Drawn within clip (target pixels); count is 3 or 4.
// An upright rectangle whose picture is neither turned nor skewed is stepped: where each column and
// each row samples is found once, not at every pixel. General shades it pixel by pixel as any other
// polygon; both give the same pixels (General is there to check that).
enum class UprightPath { Stepped, General };
void DrawPolygon(SDL_Surface& target, const SDL_Rect& clip, const TexelSource& texels, const SDL_Vertex* corners,
                 int count, SDL_Color color, UprightPath uprightPath = UprightPath::Stepped);

}  // namespace engine
