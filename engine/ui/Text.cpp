#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/TextCache.h"
#include "engine/ui/UiPaintContext.h"

namespace engine {

namespace {

constexpr int kMaxPixelSize = 512;

std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

}  // namespace

std::vector<std::string> Text::LayoutLines(int pixelSize, float maxWidth) const {
    std::vector<std::string> lines;
    TextCache& cache = TextCache::Current();
    TTF_Font* f = cache.Font(font, pixelSize);
    for (const std::string& paragraph : Split(text, '\n')) {
        if (!wrap || maxWidth < 0 || !f) {
            lines.push_back(paragraph);
            continue;
        }
        std::string line;
        for (const std::string& word : Split(paragraph, ' ')) {
            std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && static_cast<float>(cache.MeasureWidth(f, candidate)) > maxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        lines.push_back(line);
    }
    return lines;
}

bool Text::UpdateLayout(int pixelSize, float maxWidth) {
    TextCache& cache = TextCache::Current();
    Layout& l = layout_;
    if (l.valid && l.cache == &cache && l.pixelSize == pixelSize && l.maxWidth == maxWidth && l.wrap == wrap &&
        l.text == text && l.font == font)
        return l.ttf != nullptr;
    l.valid = true;
    l.cache = &cache;
    l.text = text;
    l.font = font;
    l.pixelSize = pixelSize;
    l.maxWidth = maxWidth;
    l.wrap = wrap;
    l.ttf = cache.Font(font, pixelSize);
    l.lines.clear();
    if (!l.ttf) return false;
    for (std::string& line : LayoutLines(pixelSize, maxWidth)) l.lines.push_back(Line{std::move(line), {}, 0, 0, 0});
    return true;
}

void Text::Paint(const UiPaintContext& context) {
    if (text.empty()) return;
    Color c = DrawColor(context.Node().alpha);
    if (c.a <= 0) return;
    Vector2 ppu = context.PixelsPerUnit();
    if (ppu.x <= 0 || ppu.y <= 0) return;
    int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * ppu.y));
    if (pixelSize < 1) return;
    if (pixelSize > kMaxPixelSize) pixelSize = kMaxPixelSize;

    const Rect& r = context.Node().frame.rect;
    if (!UpdateLayout(pixelSize, r.width * ppu.x)) return;
    TTF_Font* f = layout_.ttf;
    std::vector<Line>& lines = layout_.lines;

    int index = static_cast<int>(alignment);
    int column = index % 3, row = index / 3;
    float lineStep = static_cast<float>(TTF_FontLineSkip(f)) / ppu.y;
    float lineHeight = static_cast<float>(TTF_FontHeight(f)) / ppu.y;
    float blockHeight = lineStep * static_cast<float>(lines.size() - 1) + lineHeight;
    float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + blockHeight) / 2 : r.y + blockHeight;

    TextCache& cache = TextCache::Current();
    Renderer& renderer = Renderer::Current();
    std::uint64_t generation = renderer.Generation();
    // Software blits run several times slower with colour modulation: there the colour goes into
    // the glyphs (a new texture when it changes) and only a fading alpha is modulated.
    SDL_Color baked{255, 255, 255, 255};
    Color drawn = c;
    if (context.Software()) {
        auto byte = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
        baked = {byte(c.r), byte(c.g), byte(c.b), 255};
        drawn = {1, 1, 1, c.a};
    }
    for (size_t i = 0; i < lines.size(); ++i, top -= lineStep) {
        Line& line = lines[i];
        if (line.text.empty()) continue;
        bool sameColour = line.baked.r == baked.r && line.baked.g == baked.g && line.baked.b == baked.b;
        if (!line.texture || line.generation != generation || !sameColour) {
            const TextCache::Line* rendered = cache.RenderLine(font, pixelSize, line.text, baked);
            if (!rendered) continue;
            line.texture = rendered->texture;
            line.width = rendered->width;
            line.height = rendered->height;
            line.generation = rendered->generation;
            line.baked = baked;
        }
        float w = static_cast<float>(line.width) / ppu.x, h = static_cast<float>(line.height) / ppu.y;
        float left = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.xMax() - w;
        // Rendered at the drawn size: copied pixel for pixel where the element is upright.
        if (!context.DrawPixelExact(line.texture.get(), line.width, line.height, {left, top}, drawn))
            context.DrawRect(line.texture.get(), {left, top - h, w, h}, {0, 0}, {1, 1}, drawn);
    }
}

}  // namespace engine
