// Polygons drawn straight into a surface against SDL's own software triangles, which they stand
// in for: the same pixels within a small tolerance (edges may fall a pixel apart), for turned,
// mirrored, tinted and translucent pictures and for plain fans; and nothing drawn outside the clip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/SoftwarePolygons.h"

namespace {

constexpr int kSize = 96;

// A picture with hard-edged detail, translucent and clear parts.
std::vector<std::uint8_t> Picture(int w, int h) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(x * 255 / (w - 1));
            p[1] = static_cast<std::uint8_t>(y * 255 / (h - 1));
            p[2] = ((x / 4 + y / 4) % 2) ? 220 : 30;
            p[3] = y < h / 4 ? 0 : y < h / 2 ? 128 : 255;
        }
    return rgba;
}

struct Surfaces {
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    ~Surfaces() {
        SDL_FreeSurface(sdl);
        SDL_FreeSurface(ours);
    }
    void Fill(Uint32 argb) {
        SDL_FillRect(sdl, nullptr, argb);
        SDL_FillRect(ours, nullptr, argb);
    }
    Uint32 At(SDL_Surface* s, int x, int y) const { return static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x]; }
    // Pixels whose channels differ by more than `tolerance`, and the largest mean channel difference.
    int Differing(int tolerance, double& meanDifference) const {
        int count = 0;
        long long sum = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Uint32 a = At(sdl, x, y), b = At(ours, x, y);
                int worst = 0;
                for (int shift = 0; shift < 32; shift += 8)
                    worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
                sum += worst;
                if (worst > tolerance) ++count;
            }
        meanDifference = static_cast<double>(sum) / (kSize * kSize);
        return count;
    }
};

// A parallelogram: the picture turned by `degrees`, scaled by sx, sy (negative mirrors).
void Corners(float degrees, float sx, float sy, SDL_Color color, SDL_Vertex (&out)[4]) {
    const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
    const SDL_FPoint local[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};  // lower-left first, y down
    const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        const float x = local[i].x * sx * 30, y = local[i].y * sy * 22;
        out[i] = {{48.3f + c * x - s * y, 47.6f + s * x + c * y}, color, uv[i]};
    }
}

struct Case {
    float degrees, sx, sy;
    SDL_Color color;
};

class SoftwarePolygonsTest : public ::testing::TestWithParam<Case> {};

TEST_P(SoftwarePolygonsTest, ATurnedPictureShowsTheSamePixelsAsSdlsTriangles) {
    const Case c = GetParam();
    constexpr int w = 24, h = 16;
    std::vector<std::uint8_t> rgba = Picture(w, h);
    Surfaces s;
    ASSERT_TRUE(s.sdl && s.ours);
    s.Fill(0xFF3A5070);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(s.sdl);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(texture, nullptr, rgba.data(), w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_Vertex corners[4];
    Corners(c.degrees, c.sx, c.sy, c.color, corners);
    const int indices[6] = {3, 2, 1, 3, 1, 0};
    SDL_RenderGeometry(renderer, texture, corners, 4, indices, 6);
    SDL_RenderFlush(renderer);
    engine::DrawPolygon(*s.ours, {0, 0, kSize, kSize}, {rgba.data(), w, h}, corners, 4, c.color);
    double mean = 0;
    const int differing = s.Differing(48, mean);
    // The quad covers about 2,600 pixels. SDL maps a turned picture's texels a little apart from
    // the exact mapping used here, so texel borders of this high-contrast picture may land a pixel
    // apart; a picture mirrored, shifted by a texel or tinted wrongly differs far more.
    EXPECT_LT(differing, 520) << "mean difference " << mean;
    EXPECT_LT(mean, 10.0);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

INSTANTIATE_TEST_SUITE_P(Pictures, SoftwarePolygonsTest,
                         ::testing::Values(Case{0, 1, 1, {255, 255, 255, 255}}, Case{17, 1, 1, {255, 255, 255, 255}},
                                           Case{-63, 1.3f, 0.8f, {255, 255, 255, 255}},
                                           Case{90, 1, 1, {200, 120, 60, 255}}, Case{150, -1, 1, {255, 255, 255, 160}},
                                           Case{0, -1, 1, {255, 255, 255, 255}}, Case{33, 1, -1, {90, 200, 255, 200}}));

TEST(SoftwarePolygonsFanTest, AFanOfPlainTrianglesBlendsEachPixelOnceAndStaysInItsClip) {
    Surfaces s;
    s.Fill(0xFF000000);
    // Six triangles round a centre, translucent white: a pixel blended twice would be brighter.
    const SDL_Color colour{255, 255, 255, 128};
    const SDL_Rect clip{10, 10, 60, 50};
    for (int i = 0; i < 6; ++i) {
        const float a0 = static_cast<float>(i) * 1.0471976f, a1 = static_cast<float>(i + 1) * 1.0471976f;
        const SDL_Vertex t[3] = {{{48, 48}, colour, {0, 0}},
                                 {{48 + 40 * std::cos(a0), 48 + 40 * std::sin(a0)}, colour, {0, 0}},
                                 {{48 + 40 * std::cos(a1), 48 + 40 * std::sin(a1)}, colour, {0, 0}}};
        engine::DrawPolygon(*s.ours, clip, {}, t, 3, colour);
    }
    int inside = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const Uint32 p = s.At(s.ours, x, y) & 0xFFFFFF;
            const bool inClip = x >= clip.x && x < clip.x + clip.w && y >= clip.y && y < clip.y + clip.h;
            if (!inClip) {
                EXPECT_EQ(p, 0u) << x << "," << y;
                continue;
            }
            if (p == 0) continue;
            ++inside;
            EXPECT_EQ(p, 0x808080u) << "blended once at " << x << "," << y;
        }
    EXPECT_GT(inside, 2000);
}

}  // namespace

// Upright rectangles are stepped (each column's and row's sampling found once); shading them pixel
// by pixel must give the very same bytes, whatever the size, place, clip, mirroring, tint,
// filtering and target format.
struct UprightCase {
    int pictureW, pictureH;
    float x0, y0, x1, y1;  // where the picture lands, in target pixels
    bool mirrorX, mirrorY, smooth;
    SDL_Color color;
    SDL_Rect clip;
    Uint32 format;
    int partX = 0;  // the picture is the part from this column of a picture wider by partX * 2
    int targetW = 150;
};

class SoftwarePolygonsUprightTest : public ::testing::TestWithParam<UprightCase> {};

TEST_P(SoftwarePolygonsUprightTest, SteppedGivesTheBytesOfPixelByPixel) {
    const UprightCase c = GetParam();
    const int kW = c.targetW, kH = 90;
    const int fullW = c.pictureW + c.partX * 2;
    const std::vector<std::uint8_t> rgba = Picture(fullW, c.pictureH);
    const engine::TexelSource texels{rgba.data() + static_cast<std::size_t>(c.partX) * 4, c.pictureW, c.pictureH,
                                     c.smooth, fullW};
    const float ul = c.mirrorX ? 1.0f : 0.0f, ur = 1.0f - ul, vt = c.mirrorY ? 1.0f : 0.0f, vb = 1.0f - vt;
    const SDL_Vertex corners[4] = {{{c.x0, c.y1}, c.color, {ul, vb}},
                                   {{c.x1, c.y1}, c.color, {ur, vb}},
                                   {{c.x1, c.y0}, c.color, {ur, vt}},
                                   {{c.x0, c.y0}, c.color, {ul, vt}}};
    SDL_Surface* stepped = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, c.format);
    SDL_Surface* general = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, c.format);
    ASSERT_TRUE(stepped && general);
    // A translucent background that varies, so that blending shows in every byte.
    for (SDL_Surface* s : {stepped, general})
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    (static_cast<Uint32>(90 + x) << 24) | (static_cast<Uint32>(x * 3 % 256) << 16) |
                    (static_cast<Uint32>(y * 5 % 256) << 8) | 77u;
    std::vector<std::uint8_t> before(static_cast<std::size_t>(stepped->pitch) * kH);
    std::memcpy(before.data(), stepped->pixels, before.size());
    engine::DrawPolygon(*stepped, c.clip, texels, corners, 4, c.color, engine::UprightPath::Stepped);
    engine::DrawPolygon(*general, c.clip, texels, corners, 4, c.color, engine::UprightPath::General);
    int drawn = 0, differing = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Uint32 a = static_cast<Uint32*>(stepped->pixels)[y * (stepped->pitch / 4) + x];
            const Uint32 b = static_cast<Uint32*>(general->pixels)[y * (general->pitch / 4) + x];
            Uint32 old;
            std::memcpy(&old, before.data() + static_cast<std::size_t>(y) * stepped->pitch + x * 4, 4);
            if (a != old) ++drawn;
            if (a != b && differing++ < 5) ADD_FAILURE() << "at " << x << "," << y << std::hex << ": " << a << " vs " << b;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(drawn, 100);  // the case draws something to compare
    SDL_FreeSurface(stepped);
    SDL_FreeSurface(general);
}

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Rect kAll{0, 0, 150, 90};
constexpr Uint32 kArgb = SDL_PIXELFORMAT_ARGB8888;

INSTANTIATE_TEST_SUITE_P(
    Rectangles, SoftwarePolygonsUprightTest,
    ::testing::Values(
        // Stretched far, as a map's background: smooth and nearest, crossing every edge of the output.
        UprightCase{29, 9, -40.5f, -20.2f, 235.7f, 110.9f, false, false, true, kWhite, kAll, kArgb},
        UprightCase{29, 9, -40.5f, -20.2f, 235.7f, 110.9f, false, false, false, kWhite, kAll, kArgb},
        // Within the output, shrunk, at fractional corners.
        UprightCase{64, 40, 10.6f, 5.3f, 41.2f, 30.9f, false, false, true, kWhite, kAll, kArgb},
        UprightCase{64, 40, 10.6f, 5.3f, 41.2f, 30.9f, false, false, false, kWhite, kAll, kArgb},
        // Mirrored either way or both.
        UprightCase{17, 12, 3, 4, 140, 85, true, false, true, kWhite, kAll, kArgb},
        UprightCase{17, 12, 3, 4, 140, 85, false, true, false, kWhite, kAll, kArgb},
        UprightCase{17, 12, 3, 4, 140, 85, true, true, true, {255, 255, 255, 130}, kAll, kArgb},
        // Tinted and translucent.
        UprightCase{20, 16, 0, 0, 150, 90, false, false, true, {200, 90, 40, 255}, kAll, kArgb},
        UprightCase{20, 16, 0, 0, 150, 90, false, false, false, {60, 220, 180, 100}, kAll, kArgb},
        // Within a clip, onto a target without alpha, and a part of a wider picture.
        UprightCase{33, 21, -5, 2, 160, 95, false, false, true, kWhite, {20, 13, 77, 41}, kArgb},
        UprightCase{33, 21, -5, 2, 160, 95, true, false, false, {255, 128, 255, 200}, {20, 13, 77, 41},
                    SDL_PIXELFORMAT_RGB888},
        UprightCase{12, 12, 7, -3, 98, 70, false, false, true, kWhite, kAll, kArgb, 5},
        // Wider than the columns stepped at a time.
        UprightCase{9, 30, -700, 1, 1900, 80, false, true, true, {250, 250, 250, 250}, {0, 0, 1100, 90}, kArgb, 0,
                    1100}));
