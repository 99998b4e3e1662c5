#include "engine/render/ScaledTexture.h"

#include <gtest/gtest.h>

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

}  // namespace
