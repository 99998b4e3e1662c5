#pragma once
// A UTF-8 text drawn in its rectangle with a DejaVu font (or a font file given by path). Lines
// break at "\n" and, with wrap set, between words where a line would leave the rectangle; a word
// longer than the width keeps a line of its own. The block of lines is placed by alignment.
// Glyphs are rendered at the on-screen pixel size, so scaled canvases stay sharp. The layout and
// the lines' textures are kept until the text, font, size or rectangle changes.
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text final : public Graphic {
public:
    std::string text;
    std::string font = "DejaVuSans.ttf";
    int fontSize = 14;  // canvas units
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;

    const std::string& GetText() const { return text; }
    // Assigned into the kept buffer: a text set every frame (typing, a clock) allocates nothing.
    void SetText(const std::string& value) { text = value; }
    void SetFontSize(int value) { fontSize = value; }
    void SetAlignment(TextAlignment value) { alignment = value; }
    void SetWrap(bool value) { wrap = value; }

    // The lines as they would be drawn at this pixel size within maxWidth pixels (< 0: no limit).
    std::vector<std::string> LayoutLines(int pixelSize, float maxWidth) const;

    void Paint(const UiPaintContext& context) override;

private:
    struct Line {
        std::string text;
        TextureHandle texture;
        int width = 0, height = 0;
        float uRight = 1, vBottom = 1;  // the line's corner in its texture, which may be larger
        std::uint64_t generation = 0;
        SDL_Color baked{255, 255, 255, 255};  // the colour rendered into the texture
    };
    struct Layout {
        bool valid = false;
        const void* cache = nullptr;  // the font cache the font came from
        std::string text, font;
        int pixelSize = 0;
        float maxWidth = 0;
        bool wrap = false;
        TTF_Font* ttf = nullptr;
        std::vector<Line> lines;  // the first `count` are in use; the rest keep their buffers
        size_t count = 0;
        std::string measured;  // the candidate line being measured, reused across layouts
    };
    // Lays the text out again when what it depends on changed. False when there is no font.
    bool UpdateLayout(int pixelSize, float maxWidth);
    Layout layout_;
};

}  // namespace engine
