/*
 * Fills a table of function pointers from the SDL_ttf shared library, so callers reach it without
 * linking to it. OpenOnce receives the file name and a function that binds the entries.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {

const FontLibrary* FontLibrary::Get(std::string& error) {
    return OpenOnce<FontLibrary>(
        {"libSDL2_ttf-2.0.so.0"}, "the font library",
        [](const SharedLibrary& library, FontLibrary& api, std::string& why) {
            // The chain stops at the first name that fails to bind. Names are plain strings, so
            // the compiler cannot check that each one belongs to the member beside it.
            return library.Bind(api.init, "TTF_Init", why) && library.Bind(api.wasInit, "TTF_WasInit", why) &&
                   library.Bind(api.quit, "TTF_Quit", why) && library.Bind(api.openFontRw, "TTF_OpenFontRW", why) &&
                   library.Bind(api.closeFont, "TTF_CloseFont", why) &&
                   library.Bind(api.renderUtf8Blended, "TTF_RenderUTF8_Blended", why) &&
                   library.Bind(api.sizeUtf8, "TTF_SizeUTF8", why) &&
                   library.Bind(api.fontLineSkip, "TTF_FontLineSkip", why) &&
                   library.Bind(api.fontHeight, "TTF_FontHeight", why) &&
                   library.Bind(api.glyphMetrics, "TTF_GlyphMetrics32", why);
        },
        error);
}

}  // namespace engine
