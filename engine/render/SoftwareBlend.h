#pragma once
// Rows of ARGB pixels blended into an ARGB picture as SDL's software blitter blends a picture drawn
// with SDL_BLENDMODE_BLEND, pixel for pixel the same, but faster where a picture is mostly clear
// or opaque: runs of clear pixels are skipped and runs of opaque ones copied, as the blitter
// copies them. Which arithmetic the blitter uses depends on how SDL was built and on the processor,
// so it is found once by blending a sample both ways; when none known matches, the caller lets SDL
// draw.
#include <cstdint>

namespace engine {

// True when BlendRows gives SDL's very pixels here.
bool CanBlendLikeSdl();

// Blends `rows` rows of `width` pixels of `source` (rows `sourcePitch` bytes apart) over `target`.
// Only when CanBlendLikeSdl().
void BlendRows(const std::uint8_t* source, int sourcePitch, std::uint8_t* target, int targetPitch, int width,
               int rows);

}  // namespace engine
