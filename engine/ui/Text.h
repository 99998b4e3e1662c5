#pragma once
// A UTF-8 text drawn in its rectangle with a DejaVu font (or a font file given by path). Lines
// break at "\n" and, with wrap set, between words where a line would leave the rectangle; a word
// longer than the width keeps a line of its own. The block of lines is placed by alignment.
// Glyphs are rendered at the on-screen pixel size, so scaled canvases stay sharp.
#include <string>
#include <vector>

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
    void SetText(std::string value) { text = std::move(value); }
    void SetFontSize(int value) { fontSize = value; }
    void SetAlignment(TextAlignment value) { alignment = value; }
    void SetWrap(bool value) { wrap = value; }

    // The lines as they would be drawn at this pixel size within maxWidth pixels (< 0: no limit).
    std::vector<std::string> LayoutLines(int pixelSize, float maxWidth) const;

    void Paint(const UiPaintContext& context) override;
};

}  // namespace engine
