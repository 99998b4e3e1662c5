#include "engine/ui/TextCache.h"

#include <bit>
#include <cstdio>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/ui/FontLibrary.h"

namespace engine {

namespace {
// Lines kept before the cache starts over; a screen shows far fewer.
constexpr size_t kMaxLines = 1024;

// The layout the font library renders blended text in, kept by the line textures.
constexpr std::uint32_t kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

int RoomFor(int pixels) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(pixels))); }
}  // namespace

TextCache::TextCache(Engine& /*engine*/) {
    std::string error;
    ttf_ = FontLibrary::Get(error);
    if (!ttf_) {
        Debug::LogError("text: " + error);
        return;
    }
    if (!ttf_->wasInit()) {
        if (ttf_->init() != 0)
            Debug::LogError(std::string("text: cannot start the font library: ") + SDL_GetError());
        else
            ownsTtf_ = true;
    }
}

TextCache::~TextCache() {
    lines_.clear();
    for (auto& [name, sizes] : fonts_)
        for (auto& [size, font] : sizes)
            if (font) ttf_->closeFont(font);
    if (ownsTtf_) ttf_->quit();
}

TextCache& TextCache::Current() { return Engine::Current().Service<TextCache>(); }

TTF_Font* TextCache::Font(const std::string& name, int pixelSize) {
    auto named = fonts_.find(name);
    if (named != fonts_.end())
        if (auto it = named->second.find(pixelSize); it != named->second.end()) return it->second;
    std::string path = name.find('/') == std::string::npos ? std::string(kFontFolder) + name : name;
    TTF_Font* font = ttf_ ? ttf_->openFont(path.c_str(), pixelSize) : nullptr;
    if (!font && ttf_ && missing_.insert(name).second)
        Debug::LogError("text: cannot open the font " + path + ": " + SDL_GetError());
    fonts_[name][pixelSize] = font;
    return font;
}

int TextCache::MeasureWidth(TTF_Font* font, const std::string& utf8) const {
    int w = 0, h = 0;
    if (!font || utf8.empty() || ttf_->sizeUtf8(font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextCache::LineSkip(TTF_Font* font) const { return font ? ttf_->fontLineSkip(font) : 0; }

int TextCache::Height(TTF_Font* font) const { return font ? ttf_->fontHeight(font) : 0; }

const TextCache::Line* TextCache::RenderLine(const std::string& fontName, int pixelSize, const std::string& utf8,
                                             SDL_Color color) {
    if (utf8.empty()) return nullptr;
    Renderer& renderer = Renderer::Current();
    std::uint32_t packed = (static_cast<std::uint32_t>(color.r) << 24) | (static_cast<std::uint32_t>(color.g) << 16) |
                         (static_cast<std::uint32_t>(color.b) << 8) | color.a;
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "\n%d\n%u\n", pixelSize, static_cast<unsigned>(packed));
    key_.assign(fontName).append(numbers).append(utf8);
    auto found = lines_.find(key_);
    if (found != lines_.end() && found->second.generation == renderer.Generation()) return &found->second;

    TTF_Font* font = Font(fontName, pixelSize);
    if (!font) return nullptr;
    SDL_Surface* rendered = ttf_->renderUtf8Blended(font, utf8.c_str(), color);
    if (!rendered) return nullptr;
    // The font library renders in kTextureFormat: its pixels go to the texture as they are.
    SDL_Surface* rgba = rendered;
    if (rendered->format->format != kTextureFormat) {
        rgba = SDL_ConvertSurfaceFormat(rendered, kTextureFormat, 0);
        SDL_FreeSurface(rendered);
        if (!rgba) return nullptr;
    }
    // A text never seen before (a clock's next reading, a line typed one more letter) draws over a
    // texture with room for it that nobody shows any more, its map node moved to the new key: no
    // texture or node is made.
    if (found == lines_.end()) {
        if (auto spare = ReusableLine(rgba->w, rgba->h); spare != lines_.end()) {
            Line& line = spare->second;
            SDL_UpdateTexture(line.texture.get(), nullptr, Padded(*rgba, line.textureWidth, line.textureHeight),
                              line.textureWidth * 4);
            line.width = rgba->w;
            line.height = rgba->h;
            SDL_FreeSurface(rgba);
            auto node = lines_.extract(spare);
            node.key().assign(key_);
            return &lines_.insert(std::move(node)).position->second;
        }
    }
    Line line;
    line.width = rgba->w;
    line.height = rgba->h;
    line.textureWidth = RoomFor(rgba->w);
    line.textureHeight = RoomFor(rgba->h);
    line.generation = renderer.Generation();
    line.texture = renderer.CreateTexture(line.textureWidth, line.textureHeight,
                                          Padded(*rgba, line.textureWidth, line.textureHeight), 0, true,
                                          kTextureFormat);
    SDL_FreeSurface(rgba);
    if (!line.texture) return nullptr;
    if (found != lines_.end()) {
        found->second = std::move(line);
        return &found->second;
    }
    if (lines_.size() >= kMaxLines) lines_.clear();
    return &lines_.emplace(key_, std::move(line)).first->second;
}

const std::uint8_t* TextCache::Padded(const SDL_Surface& rgba, int textureWidth, int textureHeight) {
    const std::size_t rowBytes = static_cast<std::size_t>(textureWidth) * 4;
    padded_.assign(rowBytes * static_cast<std::size_t>(textureHeight), 0);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba.pixels);
    for (int y = 0; y < rgba.h; ++y)
        std::memcpy(padded_.data() + static_cast<std::size_t>(y) * rowBytes,
                    pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba.pitch),
                    static_cast<std::size_t>(rgba.w) * 4);
    return padded_.data();
}

TextCache::Lines::iterator TextCache::ReusableLine(int width, int height) {
    std::uint64_t generation = Renderer::Current().Generation();
    auto best = lines_.end();
    long long bestArea = 0;
    for (auto it = lines_.begin(); it != lines_.end(); ++it) {
        const Line& l = it->second;
        if (l.textureWidth < width || l.textureHeight < height || l.generation != generation || !l.texture ||
            l.texture.use_count() != 1)
            continue;
        const long long area = static_cast<long long>(l.textureWidth) * l.textureHeight;
        if (best == lines_.end() || area < bestArea) {
            best = it;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace engine
