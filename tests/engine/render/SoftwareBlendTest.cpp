// Rows blended here against SDL's own blit of the same picture with SDL_BLENDMODE_BLEND: the very
// same pixels, for clear, opaque and translucent runs of any length, at any place in a row.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/SoftwareBlend.h"

namespace {

struct Case {
    const char* what;
    int width, rows, x, y;  // the blended block, and where in the 64x24 target
    int clearEvery, opaqueEvery;  // pixel runs of each kind, by column
};

std::uint32_t Next(std::uint32_t& seed) { return seed = seed * 1103515245u + 12345u; }

TEST(SoftwareBlend, GivesSdlsVeryPixels) {
    if (!engine::CanBlendLikeSdl()) GTEST_SKIP() << "SDL blends here in a way not known: SDL draws";
    const Case cases[] = {
        {"a mixed row", 64, 24, 0, 0, 3, 5},
        {"one pixel", 1, 1, 10, 3, 0, 0},
        {"three wide, every alpha", 3, 24, 61, 0, 0, 0},
        {"odd width at an odd place", 37, 9, 13, 7, 4, 2},
        {"all clear", 20, 4, 2, 2, 1, 0},
        {"all opaque", 21, 4, 2, 2, 0, 1},
        {"long runs of each", 60, 10, 1, 5, 9, 7},
    };
    constexpr int W = 64, H = 24;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.rows, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(picture && sdl);
        std::uint32_t seed = static_cast<std::uint32_t>(c.width * 31 + c.x);
        for (int y = 0; y < c.rows; ++y)
            for (int x = 0; x < c.width; ++x) {
                std::uint32_t alpha = (Next(seed) >> 8) & 0xFF;
                if (c.clearEvery && (x / c.clearEvery) % 3 == 0) alpha = 0;
                if (c.opaqueEvery && (x / c.opaqueEvery) % 3 == 1) alpha = 255;
                if (!c.clearEvery && !c.opaqueEvery) alpha = static_cast<std::uint32_t>((x * 97 + y * 11) % 256);
                auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture->pixels) + y * picture->pitch);
                row[x] = (alpha << 24) | (Next(seed) >> 8);
            }
        for (int y = 0; y < H; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(sdl->pixels) + y * sdl->pitch);
            // Opaque targets, as a drawn frame is, and translucent ones.
            for (int x = 0; x < W; ++x) row[x] = y % 2 ? Next(seed) : (Next(seed) | 0xFF000000u);
        }
        std::vector<std::uint8_t> ours(static_cast<std::size_t>(sdl->pitch) * H);
        std::memcpy(ours.data(), sdl->pixels, ours.size());

        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_Rect at{c.x, c.y, c.width, c.rows};
        ASSERT_EQ(SDL_BlitSurface(picture, nullptr, sdl, &at), 0);
        engine::BlendRows(static_cast<const std::uint8_t*>(picture->pixels), picture->pitch,
                          ours.data() + c.y * sdl->pitch + c.x * 4, sdl->pitch, c.width, c.rows);
        EXPECT_EQ(std::memcmp(ours.data(), sdl->pixels, ours.size()), 0);
        SDL_FreeSurface(picture);
        SDL_FreeSurface(sdl);
    }
}

}  // namespace
