#include "engine/render/ScaledTexture.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Texture2D.h"

#include "tests/engine/render/RenderTestSupport.h"

using namespace rendertest;
using engine::Engine;
using engine::Renderer;
using engine::ScaledTexture;

namespace {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

Rgba At(const FramePixels& frame, int x, int y) {
    auto p = frame.At(x, y);
    return {p.r, p.g, p.b, p.a};
}

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

TEST(ScaledTextureTest, CopiesMadeOneAfterAnotherEachShowTheirOwnPicture) {
    Engine e;
    MakeStage({0, 0, 0, 1});
    // Point filtered: a red | green picture, a blue one with a see-through right half.
    auto redGreen = ColumnsSprite({{1, 0, 0, 1}, {0, 1, 0, 1}}, 2)->Texture();
    auto blue = ColumnsSprite({{0, 0, 1, 1}, {0, 0, 1, 0}}, 2)->Texture();
    ScaledTexture wide, small, tinted, again;
    SDL_Texture* copies[4] = {};
    SDL_Rect places[4] = {{0, 0, 80, 20}, {0, 30, 8, 8}, {0, 50, 40, 10}, {100, 0, 20, 40}};
    bool opaque[4] = {};
    Renderer::Current().AddOverlayPass(0, [&](SDL_Renderer* r) {
        // A larger copy, a smaller one after it, a tinted one, then the first picture at a new size.
        copies[0] = wide.Get(*redGreen, {0, 0, 4, 2}, 80, 20);
        opaque[0] = wide.Opaque();
        copies[1] = small.Get(*blue, {0, 0, 4, 2}, 8, 8);
        opaque[1] = small.Opaque();
        copies[2] = tinted.Get(*redGreen, {0, 0, 4, 2}, 40, 10, {128, 255, 255, 255});
        copies[3] = again.Get(*redGreen, {2, 0, 2, 2}, 20, 40);  // the green half only
        for (int i = 0; i < 4; ++i)
            if (copies[i]) SDL_RenderCopy(r, copies[i], nullptr, &places[i]);
    });
    e.RunFrame();
    FramePixels frame = Renderer::Current().GrabFrame();
    for (SDL_Texture* copy : copies) ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(opaque[0]);
    EXPECT_FALSE(opaque[1]);
    EXPECT_EQ(At(frame, 10, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(frame, 70, 10), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(frame, 1, 33), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(frame, 6, 33), (Rgba{0, 0, 0, 255}));  // the clear half shows the background
    EXPECT_EQ(At(frame, 5, 55), (Rgba{128, 0, 0, 255}));
    EXPECT_EQ(At(frame, 35, 55), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(frame, 105, 5), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(frame, 115, 35), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(frame, 130, 35), (Rgba{0, 0, 0, 255}));
}

// A smooth copy has the very pixels SDL's linear stretcher gives for the part, and a copy asked
// again at another size or tint is remade from the picture, not left as it was.
TEST(ScaledTextureTest, ASmoothCopyIsTheLinearStretchOfItsPartAtEverySizeAndTint) {
    Engine e;
    MakeStage({0, 0, 0, 1});
    auto picture = std::make_shared<engine::Texture2D>(5, 3);  // bilinear by default
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture->SetPixel(x, y, {x / 4.0f, y / 2.0f, (x + y) % 2 ? 1.0f : 0.2f, 1});
    picture->Apply();
    struct Case {
        SDL_Rect part;
        int width, height;
        SDL_Color tint;
    };
    const Case cases[] = {
        {{0, 0, 5, 3}, 37, 11, {255, 255, 255, 255}},  // larger
        {{1, 1, 4, 2}, 3, 2, {255, 255, 255, 255}},    // a part, smaller
        {{0, 0, 5, 3}, 160, 90, {200, 100, 255, 255}},  // the whole stage, tinted
    };
    ScaledTexture scaled;  // one copy, asked for each case in turn
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // What the copy must hold: the part in the output's layout, stretched, then tinted.
        auto* bytes = const_cast<std::uint8_t*>(picture->PixelsTopDown().data());
        SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(bytes, 5, 3, 32, 20, SDL_PIXELFORMAT_RGBA32);
        SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, c.part.w, c.part.h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
        SDL_Rect from = c.part;
        ASSERT_EQ(SDL_BlitSurface(whole, &from, part, nullptr), 0);
        ASSERT_EQ(SDL_SoftStretchLinear(part, nullptr, want, nullptr), 0);
        std::vector<Rgba> expected;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                Uint32 p = static_cast<const Uint32*>(want->pixels)[y * want->pitch / 4 + x];
                auto mul = [](Uint32 v, Uint32 k) { return static_cast<int>((v * k + 127) / 255); };
                expected.push_back({mul((p >> 16) & 255, c.tint.r), mul((p >> 8) & 255, c.tint.g),
                                    mul(p & 255, c.tint.b), 255});
            }
        SDL_FreeSurface(want);
        SDL_FreeSurface(part);
        SDL_FreeSurface(whole);

        SDL_Texture* copy = nullptr;
        int pass = Renderer::Current().AddOverlayPass(0, [&](SDL_Renderer* r) {
            copy = scaled.Get(*picture, c.part, c.width, c.height, c.tint);
            SDL_Rect place{0, 0, c.width, c.height};
            if (copy) SDL_RenderCopy(r, copy, nullptr, &place);
        });
        e.RunFrame();
        FramePixels frame = Renderer::Current().GrabFrame();  // drawn as it is grabbed
        Renderer::Current().RemoveOverlayPass(pass);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(scaled.Opaque());
        int differing = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if (!(At(frame, x, y) == expected[static_cast<size_t>(y * c.width + x)])) ++differing;
        EXPECT_EQ(differing, 0);
    }
}

}  // namespace
