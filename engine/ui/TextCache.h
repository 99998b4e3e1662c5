#pragma once
// Fonts and rendered lines of text for the interface, through the font library it loads when it is
// first needed (FontLibrary). Each font file is read into memory once and its fonts opened from
// those bytes (the font library would otherwise seek and read the file through stdio for every
// glyph it loads); fonts are opened once per file and pixel size; each distinct line is rendered once per colour and kept as a texture. Textures are made
// with room to spare (powers of two), so a line that grows letter by letter is drawn into one that
// nobody shows any more instead of a new one. A line of plain ASCII is put together from glyph
// pictures kept per font (each rendered alone once), as the font library would render it: its
// blended text is each glyph's coverage laid at its pen position and combined bit by bit, without
// kerning for these fonts. A font whose own rendering of a probe line differs from that renders
// every line itself. So a clock's next reading allocates nothing.
#include <SDL_ttf.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

struct FontLibrary;

class TextCache final : public EngineService {
public:
    // Where font names without a folder are looked up (the DejaVu family).
    static constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

    explicit TextCache(Engine& engine);
    ~TextCache() override;
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    static TextCache& Current();

    // Null when the font cannot be opened (logged once per font).
    TTF_Font* Font(const std::string& name, int pixelSize);

    struct Line {
        TextureHandle texture;
        int width = 0, height = 0;                // the line's pixels, at the texture's top-left
        int textureWidth = 0, textureHeight = 0;  // the whole texture, transparent beyond the line
        std::uint64_t generation = 0;
    };
    // The line rendered in the font, in the colour (white by default, to be tinted when drawn);
    // null when it cannot be rendered. Valid until the next call.
    const Line* RenderLine(const std::string& fontName, int pixelSize, const std::string& utf8,
                           SDL_Color color = {255, 255, 255, 255});
    // Width in pixels; 0 when the font is missing.
    int MeasureWidth(TTF_Font* font, const std::string& utf8) const;
    // The font's line step and height in pixels; 0 for no font.
    int LineSkip(TTF_Font* font) const;
    int Height(TTF_Font* font) const;

    size_t CachedLines() const { return lines_.size(); }
    // Lines the font library rendered whole (the others were put together from kept glyphs).
    long long LinesRenderedWhole() const { return renderedWhole_; }

private:
    // Keys are looked up without building a string: lines are raised by every paint of a text
    // whose texture went stale or whose text changed (a clock), so a lookup must not allocate.
    using Lines = std::map<std::string, Line, std::less<>>;
    // The smallest cached line with room for this size whose texture nobody else holds, to be
    // drawn over; end if none.
    Lines::iterator ReusableLine(int width, int height);
    // Pixels of a rendered line (kTextureFormat), rows `pitch` bytes apart.
    struct Block {
        const std::uint8_t* pixels = nullptr;
        int width = 0, height = 0, pitch = 0;
    };
    // The rendered pixels placed at the top-left of a texture-sized, otherwise transparent block.
    const std::uint8_t* Padded(const Block& line, int textureWidth, int textureHeight);

    // A printable ASCII glyph rendered alone: its coverage, placed `left` pixels from the pen.
    struct Glyph {
        bool learnt = false, usable = false;
        int left = 0, advance = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
    };
    static constexpr char kFirstGlyph = ' ', kLastGlyph = '~';
    struct Glyphs {
        std::array<Glyph, kLastGlyph - kFirstGlyph + 1> glyphs;
        bool checked = false, composes = false;
    };
    // The font's kept glyphs, checked against the font library on first use.
    Glyphs& GlyphsOf(TTF_Font* font);
    const Glyph& Learn(TTF_Font* font, Glyphs& set, char c);
    // The font library's own rendering, in kTextureFormat; null when it fails.
    SDL_Surface* RenderWhole(TTF_Font* font, const std::string& utf8, SDL_Color color);
    // The line put together from kept glyphs into composed_; false when it cannot be.
    bool Compose(TTF_Font* font, Glyphs& set, std::string_view text, SDL_Color color, Block& out);

    const FontLibrary* ttf_ = nullptr;  // null when the font library is not installed
    bool ownsTtf_ = false;
    struct FreeBytes {
        void operator()(void* p) const { SDL_free(p); }
    };
    struct FontFile {
        std::unique_ptr<void, FreeBytes> bytes;
        size_t size = 0;
    };
    // Every font file read, by path; outlives the fonts opened over its bytes.
    std::map<std::string, FontFile, std::less<>> fontFiles_;
    std::map<std::string, std::map<int, TTF_Font*>, std::less<>> fonts_;
    std::set<std::string> missing_;
    Lines lines_;
    std::string key_;  // the lookup key, rebuilt in place
    std::vector<std::uint8_t> padded_;
    std::map<TTF_Font*, std::unique_ptr<Glyphs>> glyphs_;
    std::vector<std::uint8_t> composed_;
    long long renderedWhole_ = 0;
};

}  // namespace engine
