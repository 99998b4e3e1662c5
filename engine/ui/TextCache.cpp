/*
 * Turns strings into textures and keeps them in a map, so a line already drawn costs one lookup.
 * RenderLine builds the key and, on a miss, takes its pixels from Compose, which lays kept glyph
 * pictures side by side, or from RenderWhole, which asks the font library. The pixels are padded
 * to the texture's size and go over a spare texture if there is one, else into a new one. GlyphsOf
 * decides once per font whether Compose may stand in for the library. The buffers key_, padded_
 * and composed_ are shared between calls, so what points into them holds only until their next
 * use.
 */
#include "engine/ui/TextCache.h"

#include <algorithm>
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

// Rounds up to a power of two: 100 gives 128 and 128 stays 128.
int RoomFor(int pixels) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(pixels))); }
}  // namespace

// Without the library ttf_ stays null; Font then returns null for each name, so nothing is
// measured or rendered.
TextCache::TextCache(Engine& /*engine*/) {
    std::string error;
    ttf_ = FontLibrary::Get(error);
    if (!ttf_) {
        Debug::LogError("text: " + error);
        return;
    }
    // Ownership is taken only when this object started the library, so the destructor does not
    // shut down one that was already running.
    if (!ttf_->wasInit()) {
        if (ttf_->init() != 0)
            Debug::LogError(std::string("text: cannot start the font library: ") + SDL_GetError());
        else
            ownsTtf_ = true;
    }
}

// Fonts are closed before the library quits and before fontFiles_, a member and so destroyed after
// this body, frees the bytes they read from. Null entries are remembered failures and have nothing
// to close.
TextCache::~TextCache() {
    lines_.clear();
    for (auto& [name, sizes] : fonts_)
        for (auto& [size, font] : sizes)
            if (font) ttf_->closeFont(font);
    if (ownsTtf_) ttf_->quit();
}

TextCache& TextCache::Current() { return Engine::Current().Service<TextCache>(); }

// A failure is stored as null like any other result, so a missing font is not tried again at that
// size. Entries go by the name as given, while files go by path, so a short name and its full path
// open two fonts over one set of bytes.
TTF_Font* TextCache::Font(const std::string& name, int pixelSize) {
    auto named = fonts_.find(name);
    if (named != fonts_.end())
        if (auto it = named->second.find(pixelSize); it != named->second.end()) return it->second;
    // A name containing a slash is taken as a path; "DejaVuSans.ttf" gets the DejaVu folder in
    // front.
    std::string path = name.find('/') == std::string::npos ? std::string(kFontFolder) + name : name;
    TTF_Font* font = nullptr;
    if (ttf_) {
        auto file = fontFiles_.find(path);
        if (file == fontFiles_.end()) {
            FontFile read;
            read.bytes.reset(SDL_LoadFile(path.c_str(), &read.size));
            // An unreadable file is kept too, with null bytes, so other sizes do not go back to
            // the disk.
            file = fontFiles_.emplace(path, std::move(read)).first;
        }
        if (file->second.bytes) {
            // The stream reads the kept bytes in place. The 1 below hands the stream to the font,
            // which closes it; the bytes themselves stay with fontFiles_.
            SDL_RWops* bytes = SDL_RWFromConstMem(file->second.bytes.get(), static_cast<int>(file->second.size));
            font = bytes ? ttf_->openFontRw(bytes, 1, pixelSize) : nullptr;
        }
    }
    // The insert succeeds only the first time, giving one message per name however many sizes
    // fail. With no library the constructor has already logged the cause.
    if (!font && ttf_ && missing_.insert(name).second)
        Debug::LogError("text: cannot open the font " + path + ": " + SDL_GetError());
    fonts_[name][pixelSize] = font;
    return font;
}

int TextCache::MeasureWidth(TTF_Font* font, const std::string& utf8) const {
    int w = 0, h = 0;
    // ttf_ is used unchecked because a font from Font() exists only if the library does. A failed
    // measurement gives 0, like empty text.
    if (!font || utf8.empty() || ttf_->sizeUtf8(font, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextCache::LineSkip(TTF_Font* font) const { return font ? ttf_->fontLineSkip(font) : 0; }

int TextCache::Height(TTF_Font* font) const { return font ? ttf_->fontHeight(font) : 0; }

// The result points into lines_, and a later call may redraw, move or clear that entry. A caller
// that goes on showing the line must hold its texture handle, which also keeps ReusableLine from
// drawing over it.
const TextCache::Line* TextCache::RenderLine(const std::string& fontName, int pixelSize, const std::string& utf8,
                                             SDL_Color color) {
    if (utf8.empty()) return nullptr;
    Renderer& renderer = Renderer::Current();
    std::uint32_t packed = (static_cast<std::uint32_t>(color.r) << 24) | (static_cast<std::uint32_t>(color.g) << 16) |
                         (static_cast<std::uint32_t>(color.b) << 8) | color.a;
    char numbers[32];
    // Opaque white at size 14 gives "DejaVuSans.ttf\n14\n4294967295\nHello". The line breaks keep
    // the numbers apart, and the text comes last, so its own content cannot be mistaken for them.
    // The longest numbers take 24 characters and the terminator.
    std::snprintf(numbers, sizeof numbers, "\n%d\n%u\n", pixelSize, static_cast<unsigned>(packed));
    key_.assign(fontName).append(numbers).append(utf8);
    auto found = lines_.find(key_);
    // An entry from another renderer generation counts as a miss, but `found` still points at it
    // so that it can be replaced in place below.
    if (found != lines_.end() && found->second.generation == renderer.Generation()) return &found->second;

    TTF_Font* font = Font(fontName, pixelSize);
    if (!font) return nullptr;
    Block block;
    SDL_Surface* rgba = nullptr;
    // GlyphsOf may compose its probe into composed_. As an argument it finishes before Compose
    // starts, so it cannot overwrite this line.
    if (!Compose(font, GlyphsOf(font), utf8, color, block)) {
        rgba = RenderWhole(font, utf8, color);
        if (!rgba) return nullptr;
        ++renderedWhole_;
        block = {static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch};
    }
    // Frees the surface on each way out. block.pixels points into it after RenderWhole, so it has
    // to live until Padded has copied the rows; for a composed line it is null.
    struct FreeSurface {
        SDL_Surface* s;
        ~FreeSurface() {
            if (s) SDL_FreeSurface(s);
        }
    } freeSurface{rgba};
    // A text never seen before (a clock's next reading, a line typed one more letter) draws over a
    // texture with room for it that nobody shows any more, its map node moved to the new key: no
    // texture or node is made.
    if (found == lines_.end()) {
        // Done only when the key is absent: a node moved onto an existing key would not be
        // inserted.
        if (auto spare = ReusableLine(block.width, block.height); spare != lines_.end()) {
            Line& line = spare->second;
            // The whole texture is written, padding included, so nothing of a longer line drawn
            // there before remains beside the new one.
            SDL_UpdateTexture(line.texture.get(), nullptr, Padded(block, line.textureWidth, line.textureHeight),
                              line.textureWidth * 4);
            line.width = block.width;
            line.height = block.height;
            // A map key can be changed only while its node is out of the map. Extracting and
            // inserting moves the node without copying the line or its texture handle.
            auto node = lines_.extract(spare);
            node.key().assign(key_);
            return &lines_.insert(std::move(node)).position->second;
        }
    }
    Line line;
    line.width = block.width;
    line.height = block.height;
    line.textureWidth = RoomFor(block.width);
    line.textureHeight = RoomFor(block.height);
    line.generation = renderer.Generation();
    line.texture = renderer.CreateTexture(line.textureWidth, line.textureHeight,
                                          Padded(block, line.textureWidth, line.textureHeight), 0, true,
                                          kTextureFormat);
    // On failure the map is left as it was, so the next call tries again.
    if (!line.texture) return nullptr;
    if (found != lines_.end()) {
        // The stale entry keeps its key and the map does not grow, so the limit below is not
        // checked.
        found->second = std::move(line);
        return &found->second;
    }
    // Clearing drops only the cache's own handles; a texture held elsewhere lives on. `found` is
    // the end iterator here and is not used again.
    if (lines_.size() >= kMaxLines) lines_.clear();
    return &lines_.emplace(key_, std::move(line)).first->second;
}

// The caller frees the surface returned. When a conversion is needed, the first surface is freed
// whether or not it succeeds.
SDL_Surface* TextCache::RenderWhole(TTF_Font* font, const std::string& utf8, SDL_Color color) {
    SDL_Surface* rendered = ttf_->renderUtf8Blended(font, utf8.c_str(), color);
    if (!rendered) return nullptr;
    // The font library renders in kTextureFormat: its pixels go to the texture as they are.
    if (rendered->format->format == kTextureFormat) return rendered;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rendered, kTextureFormat, 0);
    SDL_FreeSurface(rendered);
    return converted;
}

TextCache::Glyphs& TextCache::GlyphsOf(TTF_Font* font) {
    // The font pointer can serve as the key because fonts stay open until the destructor, so an
    // address is not reused for another font.
    std::unique_ptr<Glyphs>& set = glyphs_[font];
    if (set) return *set;
    set = std::make_unique<Glyphs>();
    // Kept glyphs stand for the font's own rendering only where they give its very pixels: a probe
    // of pairs that fonts commonly kern, or join, says whether they do.
    static constexpr const char* kProbe = "AVAWTaToYo LT'r fiffl 1.7 Jj";
    const SDL_Color probeColour{255, 255, 255, 255};
    set->checked = true;
    // Set before the probe because Compose refuses a set whose flag is false; the comparison then
    // decides its final value.
    set->composes = true;
    Block composed;
    SDL_Surface* whole = RenderWhole(font, kProbe, probeColour);
    set->composes = whole && Compose(font, *set, kProbe, probeColour, composed) && composed.width == whole->w &&
                    composed.height == whole->h;
    // Rows are compared one at a time, without their padding, since the surface's pitch may be
    // larger than four bytes per pixel.
    for (int y = 0; set->composes && y < composed.height; ++y)
        set->composes = std::memcmp(composed.pixels + static_cast<std::ptrdiff_t>(y) * composed.pitch,
                                    static_cast<const std::uint8_t*>(whole->pixels) +
                                        static_cast<std::ptrdiff_t>(y) * whole->pitch,
                                    static_cast<std::size_t>(composed.width) * 4) == 0;
    if (whole) SDL_FreeSurface(whole);
    return *set;
}

// Expects c between ' ' and '~', which Compose checks first; 'A' is entry 65 - 32 = 33. The glyph
// is marked learnt before any work, so one that fails stays unusable and is not tried again.
const TextCache::Glyph& TextCache::Learn(TTF_Font* font, Glyphs& set, char c) {
    Glyph& glyph = set.glyphs[static_cast<std::size_t>(c - kFirstGlyph)];
    if (glyph.learnt) return glyph;
    glyph.learnt = true;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (ttf_->glyphMetrics(font, static_cast<Uint32>(static_cast<unsigned char>(c)), &minX, &maxX, &minY, &maxY,
                           &advance) != 0)
        return glyph;
    const char one[2] = {c, '\0'};
    // Rendered in white: the coverage is the alpha, and every pixel carries the colour.
    SDL_Surface* alone = RenderWhole(font, one, {255, 255, 255, 255});
    if (!alone) return glyph;
    glyph.left = std::min(minX, 0);  // a glyph reaching left of its pen is rendered shifted right
    glyph.advance = advance;
    glyph.width = alone->w;
    glyph.height = alone->h;
    glyph.coverage.resize(static_cast<std::size_t>(alone->w) * static_cast<std::size_t>(alone->h));
    glyph.usable = true;
    for (int y = 0; y < alone->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(alone->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * alone->pitch);
        for (int x = 0; x < alone->w; ++x) {
            // Keeping only the alpha is enough if the other three channels are plain white; one
            // differing pixel rules the glyph out.
            if ((row[x] & 0xFFFFFFu) != 0xFFFFFFu) glyph.usable = false;
            glyph.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(alone->w) + x] =
                static_cast<std::uint8_t>(row[x] >> 24);
        }
    }
    SDL_FreeSurface(alone);
    return glyph;
}

// The first pass checks and measures, the second draws. Each refusal comes before composed_ or
// `out` is touched. On success `out` points into composed_ and holds until the next Compose.
bool TextCache::Compose(TTF_Font* font, Glyphs& set, std::string_view text, SDL_Color color, Block& out) {
    if (!set.composes || text.empty() || color.a != 255) return false;
    // Where each glyph's picture lands from the pen's start, and the line's extent.
    int pen = 0, from = 0, to = 0, height = -1;
    for (char c : text) {
        // Also rejects each byte of a multi-byte UTF-8 character, whether char is signed (below '
        // ') or unsigned (above '~').
        if (c < kFirstGlyph || c > kLastGlyph) return false;
        const Glyph& g = Learn(font, set, c);
        if (!g.usable || (height >= 0 && g.height != height)) return false;
        height = g.height;
        // Take a glyph with left -1, width 8, advance 7, then one with left 0, width 9. The line
        // runs from -1 to 16, 17 pixels wide.
        from = std::min(from, pen + g.left);
        to = std::max(to, pen + g.left + g.width);
        pen += g.advance;
    }
    const int width = to - from;
    if (width <= 0 || height <= 0) return false;
    const std::size_t pitch = static_cast<std::size_t>(width) * 4;
    composed_.resize(pitch * static_cast<std::size_t>(height));
    // Every pixel carries the colour; the glyphs' coverage goes into the alpha.
    const std::uint32_t rgb = (static_cast<std::uint32_t>(color.r) << 16) | (static_cast<std::uint32_t>(color.g) << 8) |
                              color.b;
    auto* pixels = reinterpret_cast<std::uint32_t*>(composed_.data());
    std::fill(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height), rgb);
    pen = 0;
    for (char c : text) {
        const Glyph& g = set.glyphs[static_cast<std::size_t>(c - kFirstGlyph)];
        // Subtracting `from` makes the leftmost column 0: the glyphs in the example above start at
        // columns 0 and 8. The first pass took the extent from these same sums, so no write needs
        // a bounds check.
        const int x0 = pen + g.left - from;
        for (int y = 0; y < g.height; ++y) {
            const std::uint8_t* coverage = g.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(g.width);
            std::uint32_t* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x0;
            // Alpha starts at 0, so OR sets it; where pictures overlap, 0x80 and 0x40 give 0xC0.
            for (int x = 0; x < g.width; ++x) row[x] |= static_cast<std::uint32_t>(coverage[x]) << 24;
        }
        pen += g.advance;
    }
    out = {composed_.data(), width, height, static_cast<int>(pitch)};
    return true;
}

// The line must fit the texture. At 100 pixels in a 128-pixel texture, 400 of each 512-byte row
// are copied and the rest stays zero. The result holds until the next call.
const std::uint8_t* TextCache::Padded(const Block& line, int textureWidth, int textureHeight) {
    const std::size_t rowBytes = static_cast<std::size_t>(textureWidth) * 4;
    padded_.assign(rowBytes * static_cast<std::size_t>(textureHeight), 0);
    for (int y = 0; y < line.height; ++y)
        std::memcpy(padded_.data() + static_cast<std::size_t>(y) * rowBytes,
                    line.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(line.pitch),
                    static_cast<std::size_t>(line.width) * 4);
    return padded_.data();
}

// A use count of 1 means that only the map holds the texture. Taking the smallest area leaves wide
// textures for long lines: for 60 by 18 pixels, 64 by 32 wins over 128 by 32.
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
