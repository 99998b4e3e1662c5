/*
 * Breaks a string into lines, keeps them with their rendered textures, and draws them aligned in
 * the element's rectangle. Paint works out the pixel size and asks UpdateLayout for lines, which
 * are rebuilt only when an input changed. It then renders through TextCache the lines whose
 * texture is missing, out of date or of another colour. Layout is measured in pixels while
 * placement uses local units, so values are multiplied or divided by the pixels per unit between
 * the two.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/TextCache.h"
#include "engine/ui/UiPaintContext.h"

namespace engine {

namespace {

constexpr int kMaxPixelSize = 512;

// Calls emit(offset, length) for each laid-out line of `text`: every line is a span of the text
// (words joined by the spaces between them), so no line needs building. `measured` is scratch.
template <class Emit>
void ForEachLine(const std::string& text, bool wrap, float maxWidth, TTF_Font* f, const TextCache& cache,
                 std::string& measured, Emit&& emit) {
    // At least one line is emitted, even for empty text, and a trailing newline adds an empty last
    // line.
    size_t paragraph = 0;
    while (true) {
        size_t paragraphEnd = text.find('\n', paragraph);
        const bool last = paragraphEnd == std::string::npos;
        if (last) paragraphEnd = text.size();
        // Without wrapping, a usable width or a font to measure with, a whole paragraph becomes
        // one line.
        if (!wrap || maxWidth < 0 || !f) {
            emit(paragraph, paragraphEnd - paragraph);
        } else {
            size_t lineStart = paragraph, lineEnd = paragraph;
            size_t word = paragraph;
            // Greedy wrapping: a line grows word by word until the next would overflow. If "aa bb"
            // fits but "aa bb cc" does not, the third word triggers emit(0, 5), and emit(6, 2)
            // follows after the loop. The space at the break belongs to neither line.
            while (true) {
                size_t wordEnd = text.find(' ', word);
                // The search may find a space beyond the newline; that one belongs to a later
                // paragraph.
                const bool lastWord = wordEnd == std::string::npos || wordEnd >= paragraphEnd;
                if (lastWord) wordEnd = paragraphEnd;
                const bool lineEmpty = lineEnd == lineStart;
                const size_t candidate = lineEmpty ? word : lineStart;
                bool tooWide = false;
                // The first word on a line is accepted unmeasured, so a word wider than the limit
                // gets a line of its own and sticks out instead of being split.
                if (!lineEmpty) {
                    measured.assign(text, candidate, wordEnd - candidate);
                    tooWide = static_cast<float>(cache.MeasureWidth(f, measured)) > maxWidth;
                }
                if (tooWide) {
                    emit(lineStart, lineEnd - lineStart);
                    lineStart = word;
                } else {
                    lineStart = candidate;
                }
                lineEnd = wordEnd;
                if (lastWord) break;
                word = wordEnd + 1;
            }
            emit(lineStart, lineEnd - lineStart);
        }
        if (last) return;
        paragraph = paragraphEnd + 1;
    }
}

}  // namespace

// Builds fresh copies and leaves layout_ alone. With no font it still returns the unwrapped
// paragraphs, whereas UpdateLayout then fails.
std::vector<std::string> Text::LayoutLines(int pixelSize, float maxWidth) const {
    std::vector<std::string> lines;
    TextCache& cache = TextCache::Current();
    std::string measured;
    ForEachLine(text, wrap, maxWidth, cache.Font(font, pixelSize), cache, measured,
                [&](size_t offset, size_t length) { lines.push_back(text.substr(offset, length)); });
    return lines;
}

bool Text::UpdateLayout(int pixelSize, float maxWidth) {
    TextCache& cache = TextCache::Current();
    Layout& l = layout_;
    // Everything that affects line breaking must be compared here and stored below, or a change to
    // it would leave old lines on screen. A failed font lookup is remembered too, and returns
    // false until one of these inputs changes.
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
    l.count = 0;
    if (!l.ttf) return false;
    // Lines are assigned into the kept ones, so a text that changes often (a clock) reuses them.
    ForEachLine(text, wrap, maxWidth, l.ttf, cache, l.measured, [&](size_t offset, size_t length) {
        // `lines` never shrinks; only the first `count` entries are current, so loops must stop at
        // `count` and not at lines.size().
        if (l.count == l.lines.size()) l.lines.emplace_back();
        Line& line = l.lines[l.count++];
        line.text.assign(text, offset, length);
        // Dropping the texture makes Paint render the line again, as its text may differ.
        line.texture.reset();
        line.width = line.height = 0;
        line.generation = 0;
        line.baked = {255, 255, 255, 255};
    });
    // Entries left over from a longer text keep their string storage but let go of their textures.
    for (size_t i = l.count; i < l.lines.size(); ++i) l.lines[i].texture.reset();
    return true;
}

void Text::Paint(const UiPaintContext& context) {
    if (text.empty()) return;
    Color c = DrawColor(context.Node().alpha);
    if (c.a <= 0) return;
    // Both factors are divisors further down, so zero must not get past here.
    Vector2 ppu = context.PixelsPerUnit();
    if (ppu.x <= 0 || ppu.y <= 0) return;
    int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * ppu.y));
    if (pixelSize < 1) return;
    if (pixelSize > kMaxPixelSize) pixelSize = kMaxPixelSize;

    const Rect& r = context.Node().frame.rect;
    if (!UpdateLayout(pixelSize, r.width * ppu.x)) return;
    TTF_Font* f = layout_.ttf;
    std::vector<Line>& lines = layout_.lines;
    const size_t count = layout_.count;

    int index = static_cast<int>(alignment);
    // Alignments are numbered row by row, three to a row: index 5 gives column 2 (right) and row 1
    // (middle).
    int column = index % 3, row = index / 3;
    TextCache& cache = TextCache::Current();
    float lineStep = static_cast<float>(cache.LineSkip(f)) / ppu.y;
    float lineHeight = static_cast<float>(cache.Height(f)) / ppu.y;
    // The last line counts with its full height, the others with the line step: three lines with
    // step 24 and height 20 make 2 * 24 + 20 = 68. `count` is at least 1 here because the text is
    // not empty.
    float blockHeight = lineStep * static_cast<float>(count - 1) + lineHeight;
    // y points up, so this is the upper edge of the first line. For the middle row, a rectangle
    // from -50 to 50 and a block of 68 give -50 + 168 / 2 = 34, and the block ends at -34.
    float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + blockHeight) / 2 : r.y + blockHeight;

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
    // The step down sits in the loop header so that lines skipped by `continue` still take up
    // their space.
    for (size_t i = 0; i < count; ++i, top -= lineStep) {
        Line& line = lines[i];
        if (line.text.empty()) continue;
        bool sameColour = line.baked.r == baked.r && line.baked.g == baked.g && line.baked.b == baked.b;
        // When not drawing in software `baked` stays white, so a colour change there costs no new
        // texture.
        if (!line.texture || line.generation != generation || !sameColour) {
            const TextCache::Line* rendered = cache.RenderLine(font, pixelSize, line.text, baked);
            // A line that fails to render is skipped for this frame and tried again at the next
            // Paint.
            if (!rendered) continue;
            line.texture = rendered->texture;
            line.width = rendered->width;
            line.height = rendered->height;
            // The texture may be larger than the line: 96 pixels of text in a texture 128 wide end
            // at u = 0.75.
            line.uRight = static_cast<float>(rendered->width) / static_cast<float>(rendered->textureWidth);
            line.vBottom = static_cast<float>(rendered->height) / static_cast<float>(rendered->textureHeight);
            line.generation = rendered->generation;
            line.baked = baked;
        }
        float w = static_cast<float>(line.width) / ppu.x, h = static_cast<float>(line.height) / ppu.y;
        float left = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.xMax() - w;
        // Rendered at the drawn size: copied pixel for pixel where the element is upright.
        if (!context.DrawPixelExact(line.texture.get(), line.width, line.height, {left, top}, drawn))
            context.DrawRect(line.texture.get(), {left, top - h, w, h}, {0, 0}, {line.uRight, line.vBottom}, drawn);
    }
}

}  // namespace engine
