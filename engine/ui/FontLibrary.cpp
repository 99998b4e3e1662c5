#include "engine/ui/FontLibrary.h"

#include <mutex>

#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {

struct Loaded {
    FontLibrary api;
    std::string error;  // empty when the library is usable
};

Loaded Load() {
    Loaded loaded;
    std::string& error = loaded.error;
    static const SharedLibrary library({"libSDL2_ttf-2.0.so.0"}, error);
    if (!library.IsOpen()) {
        error = "the font library could not be loaded: " + error;
        return loaded;
    }
    FontLibrary& api = loaded.api;
    const bool bound = library.Bind(api.init, "TTF_Init", error) && library.Bind(api.wasInit, "TTF_WasInit", error) &&
                       library.Bind(api.quit, "TTF_Quit", error) && library.Bind(api.openFont, "TTF_OpenFont", error) &&
                       library.Bind(api.closeFont, "TTF_CloseFont", error) &&
                       library.Bind(api.renderUtf8Blended, "TTF_RenderUTF8_Blended", error) &&
                       library.Bind(api.sizeUtf8, "TTF_SizeUTF8", error) &&
                       library.Bind(api.fontLineSkip, "TTF_FontLineSkip", error) &&
                       library.Bind(api.fontHeight, "TTF_FontHeight", error);
    (void)bound;  // a failed bind has set `error`
    return loaded;
}

}  // namespace

const FontLibrary* FontLibrary::Get(std::string& error) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = Load(); });
    error = loaded.error;
    return loaded.error.empty() ? &loaded.api : nullptr;
}

}  // namespace engine
