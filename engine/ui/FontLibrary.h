#pragma once
// The font library's entry points, loaded when text is first laid out or drawn: a headless run
// draws only the frames it captures, and linking it would map its shaping and glyph libraries into
// every start-up.
#include <SDL_ttf.h>

#include <string>

namespace engine {

struct FontLibrary {
    decltype(&::TTF_Init) init = nullptr;
    decltype(&::TTF_WasInit) wasInit = nullptr;
    decltype(&::TTF_Quit) quit = nullptr;
    decltype(&::TTF_OpenFontRW) openFontRw = nullptr;
    decltype(&::TTF_CloseFont) closeFont = nullptr;
    decltype(&::TTF_RenderUTF8_Blended) renderUtf8Blended = nullptr;
    decltype(&::TTF_SizeUTF8) sizeUtf8 = nullptr;
    decltype(&::TTF_FontLineSkip) fontLineSkip = nullptr;
    decltype(&::TTF_FontHeight) fontHeight = nullptr;
    decltype(&::TTF_GlyphMetrics32) glyphMetrics = nullptr;

    // The library, loaded once for the process. Null, with `error` saying why, when it is not
    // installed or lacks an entry point.
    static const FontLibrary* Get(std::string& error);
};

}  // namespace engine
