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

void Text::Paint(const UiPaintContext& context) {
    if (text.empty()) return;
    Color c = DrawColor(context.Node().alpha);
    if (c.a <= 0) return;
    Vector2 ppu = context.PixelsPerUnit();
    if (ppu.x <= 0 || ppu.y <= 0) return;
    int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * ppu.y));
    if (pixelSize < 1) return;
    if (pixelSize > kMaxPixelSize) pixelSize = kMaxPixelSize;

    TextCache& cache = TextCache::Current();
    TTF_Font* f = cache.Font(font, pixelSize);
    if (!f) return;
    const Rect& r = context.Node().frame.rect;
    std::vector<std::string> lines = LayoutLines(pixelSize, r.width * ppu.x);

    int index = static_cast<int>(alignment);
    int column = index % 3, row = index / 3;
    float lineStep = static_cast<float>(TTF_FontLineSkip(f)) / ppu.y;
    float lineHeight = static_cast<float>(TTF_FontHeight(f)) / ppu.y;
    float blockHeight = lineStep * static_cast<float>(lines.size() - 1) + lineHeight;
    float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + blockHeight) / 2 : r.y + blockHeight;

    for (size_t i = 0; i < lines.size(); ++i, top -= lineStep) {
        const TextCache::Line* line = cache.RenderLine(font, pixelSize, lines[i]);
        if (!line) continue;
        float w = static_cast<float>(line->width) / ppu.x, h = static_cast<float>(line->height) / ppu.y;
        float left = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.xMax() - w;
        context.DrawRect(line->texture.get(), {left, top - h, w, h}, {0, 0}, {1, 1}, c);
    }
}

}  // namespace engine
