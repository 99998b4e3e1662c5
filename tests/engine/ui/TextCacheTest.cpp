// Lines of plain ASCII are put together from kept glyphs: the pixels must be the very ones the font
// library renders for the whole line, in any font, size and colour, and the font library is then
// not asked again for a line made of glyphs it has drawn before.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextCache.h"

namespace {

using engine::Renderer;
using engine::TextCache;

// The line's pixels as its texture holds them (ARGB, width x height).
std::vector<std::uint32_t> LinePixels(const TextCache::Line& line) {
    SDL_Renderer* r = Renderer::Current().Native();
    SDL_Texture* t = line.texture.get();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    const SDL_Rect rect{0, 0, line.width, line.height};
    SDL_RenderCopy(r, t, &rect, &rect);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(line.width) * static_cast<std::size_t>(line.height));
    EXPECT_EQ(SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(), line.width * 4), 0);
    return pixels;
}

// The font library's own rendering of the whole line.
std::vector<std::uint32_t> RenderedWhole(TTF_Font* font, const std::string& text, SDL_Color colour, int& width,
                                         int& height) {
    std::string error;
    const engine::FontLibrary* ttf = engine::FontLibrary::Get(error);
    SDL_Surface* s = ttf ? ttf->renderUtf8Blended(font, text.c_str(), colour) : nullptr;
    if (!s) return {};
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    width = argb->w;
    height = argb->h;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                    static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_FreeSurface(argb);
    return pixels;
}

TEST(TextCache, ALineOfKeptGlyphsHasTheFontLibrarysVeryPixels) {
    engine::Engine e;
    Renderer::Current().SetOutputSize(640, 160);
    TextCache& cache = TextCache::Current();
    if (!cache.Font("DejaVuSans.ttf", 20)) GTEST_SKIP() << "no font library or fonts";
    struct Case {
        const char* font;
        int size;
        const char* text;
        SDL_Color colour;
    };
    const Case cases[] = {
        {"DejaVuSans-Bold.ttf", 62, "11.80", {255, 0, 0, 255}},
        {"DejaVuSans-Bold.ttf", 62, "119.99", {255, 0, 0, 255}},
        {"DejaVuSans-Bold.ttf", 31, "Jolly AV Ta Wave", {12, 200, 77, 255}},
        {"DejaVuSans-Bold.ttf", 9, "Get it", {255, 255, 255, 255}},
        {"DejaVuSans.ttf", 14, "Four colours, one clever puzzle", {30, 30, 30, 255}},
        {"DejaVuSans.ttf", 47, "fi ffl j/J (x) \"quoted\" ~", {255, 255, 255, 255}},
        {"DejaVuSans.ttf", 23, " leading and trailing spaces ", {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + std::to_string(c.size) + " \"" + c.text + "\"");
        TTF_Font* font = cache.Font(c.font, c.size);
        ASSERT_NE(font, nullptr);
        // Each glyph is drawn by the font library once, alone; the line itself is not.
        cache.RenderLine(c.font, c.size, "x", c.colour);
        const TextCache::Line* line = cache.RenderLine(c.font, c.size, c.text, c.colour);
        ASSERT_NE(line, nullptr);
        int width = 0, height = 0;
        const std::vector<std::uint32_t> want = RenderedWhole(font, c.text, c.colour, width, height);
        ASSERT_EQ(line->width, width);
        ASSERT_EQ(line->height, height);
        EXPECT_TRUE(LinePixels(*line) == want) << "pixels differ from the font library's";
        const long long whole = cache.LinesRenderedWhole();
        // The same glyphs in another order and colour: nothing more from the font library.
        std::string shuffled(c.text);
        std::swap(shuffled.front(), shuffled.back());
        ASSERT_NE(cache.RenderLine(c.font, c.size, shuffled, {c.colour.g, c.colour.b, c.colour.r, 255}), nullptr);
        EXPECT_EQ(cache.LinesRenderedWhole(), whole);
    }
}

TEST(TextCache, LinesBeyondPlainAsciiAreRenderedWhole) {
    engine::Engine e;
    Renderer::Current().SetOutputSize(320, 90);
    TextCache& cache = TextCache::Current();
    TTF_Font* font = cache.Font("DejaVuSans.ttf", 24);
    if (!font) GTEST_SKIP() << "no font library or fonts";
    const SDL_Color white{255, 255, 255, 255};
    const long long before = cache.LinesRenderedWhole();
    const TextCache::Line* line = cache.RenderLine("DejaVuSans.ttf", 24, "Caf\xC3\xA9 \xE2\x98\x85", white);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(cache.LinesRenderedWhole(), before + 1);
    int width = 0, height = 0;
    const std::vector<std::uint32_t> want = RenderedWhole(font, "Caf\xC3\xA9 \xE2\x98\x85", white, width, height);
    ASSERT_EQ(line->width, width);
    EXPECT_TRUE(LinePixels(*line) == want);
    // A line of a control character goes the same way; an empty one draws nothing.
    cache.RenderLine("DejaVuSans.ttf", 24, "tab\there", white);
    EXPECT_EQ(cache.LinesRenderedWhole(), before + 2);
    EXPECT_EQ(cache.RenderLine("DejaVuSans.ttf", 24, "", white), nullptr);
}

// Fonts are opened over the file's bytes, read once: the same pixels as a font opened over the file
// itself, and more sizes of it open after the file is gone.
TEST(TextCache, AFontFileIsReadOnceAndItsFontsRenderAsFromTheFile) {
    engine::Engine e;
    Renderer::Current().SetOutputSize(320, 90);
    TextCache& cache = TextCache::Current();
    std::string error;
    const engine::FontLibrary* ttf = engine::FontLibrary::Get(error);
    const std::string system = std::string(TextCache::kFontFolder) + "DejaVuSans.ttf";
    if (!ttf || !std::filesystem::exists(system)) GTEST_SKIP() << "no font library or fonts";
    const std::filesystem::path copy =
        std::filesystem::path(::testing::TempDir()) / ("text-cache-font-" + std::to_string(::getpid()) + ".ttf");
    std::filesystem::copy_file(system, copy, std::filesystem::copy_options::overwrite_existing);
    TTF_Font* first = cache.Font(copy.string(), 20);
    std::filesystem::remove(copy);
    ASSERT_NE(first, nullptr);
    TTF_Font* later = cache.Font(copy.string(), 33);  // the file is gone: from the bytes kept
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(cache.Font(copy.string(), 20), first);

    const SDL_Color white{255, 255, 255, 255};
    for (int size : {20, 33}) {
        SCOPED_TRACE(size);
        TTF_Font* fromFile = ttf->openFontRw(SDL_RWFromFile(system.c_str(), "rb"), 1, size);
        ASSERT_NE(fromFile, nullptr);
        int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        const std::string text = "Quartz glyphs, jived 0123";
        const auto want = RenderedWhole(fromFile, text, white, w1, h1);
        const auto got = RenderedWhole(size == 20 ? first : later, text, white, w2, h2);
        ttf->closeFont(fromFile);
        EXPECT_EQ(w1, w2);
        EXPECT_EQ(h1, h2);
        EXPECT_TRUE(!want.empty() && want == got) << "pixels differ from the font opened over its file";
    }
}

}  // namespace
