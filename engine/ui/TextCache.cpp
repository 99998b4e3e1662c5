#include "engine/ui/TextCache.h"

#include "engine/core/Debug.h"

namespace engine {

namespace {
// Lines kept before the cache starts over; a screen shows far fewer.
constexpr size_t kMaxLines = 1024;
}  // namespace

TextCache::TextCache(Engine& /*engine*/) {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0)
            Debug::LogError(std::string("text: cannot start the font library: ") + TTF_GetError());
        else
            ownsTtf_ = true;
    }
}

TextCache::~TextCache() {
    lines_.clear();
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ownsTtf_) TTF_Quit();
}

TextCache& TextCache::Current() { return Engine::Current().Service<TextCache>(); }

TTF_Font* TextCache::Font(const std::string& name, int pixelSize) {
    auto key = std::make_pair(name, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::string path = name.find('/') == std::string::npos ? std::string(kFontFolder) + name : name;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font && missing_.insert(name).second)
        Debug::LogError("text: cannot open the font " + path + ": " + TTF_GetError());
    fonts_[key] = font;
    return font;
}

int TextCache::MeasureWidth(TTF_Font* font, const std::string& utf8) const {
    int w = 0, h = 0;
    if (!font || utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

const TextCache::Line* TextCache::RenderLine(const std::string& fontName, int pixelSize, const std::string& utf8,
                                             SDL_Color color) {
    if (utf8.empty()) return nullptr;
    Renderer& renderer = Renderer::Current();
    std::uint32_t packed = (static_cast<std::uint32_t>(color.r) << 24) | (static_cast<std::uint32_t>(color.g) << 16) |
                         (static_cast<std::uint32_t>(color.b) << 8) | color.a;
    std::string key = fontName + '\n' + std::to_string(pixelSize) + '\n' + std::to_string(packed) + '\n' + utf8;
    if (auto it = lines_.find(key); it != lines_.end() && it->second.generation == renderer.Generation())
        return &it->second;

    TTF_Font* font = Font(fontName, pixelSize);
    if (!font) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), color);
    if (!rendered) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    Line line;
    line.width = rgba->w;
    line.height = rgba->h;
    line.generation = renderer.Generation();
    line.texture = renderer.CreateTexture(rgba->w, rgba->h, static_cast<const std::uint8_t*>(rgba->pixels), rgba->pitch);
    SDL_FreeSurface(rgba);
    if (!line.texture) return nullptr;
    if (lines_.size() >= kMaxLines) lines_.clear();
    return &(lines_[key] = std::move(line));
}

}  // namespace engine
