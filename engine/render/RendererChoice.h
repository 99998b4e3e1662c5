#pragma once
// What the window's default renderer is chosen by: an OpenGL that draws on the processor (Mesa's
// llvmpipe, softpipe or swrast, a machine without a graphics card) costs several times the CPU of
// the software renderer presenting the window surface itself, so there the software one is taken.
#include <string>
#include <string_view>

namespace engine {

// True for the GL_RENDERER string of a GL that rasterises on the processor.
bool IsSoftwareGl(std::string_view glRenderer);
// The GL_RENDERER string of the current OpenGL context; empty when there is none.
std::string CurrentGlRenderer();

}  // namespace engine
