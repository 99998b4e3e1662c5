// World pictures drawn stretched on the software renderer: kept at their drawn size from the
// second frame in a row, showing the same pixels as a stretch made in the frame itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/engine/render/RenderTestSupport.h"

namespace {

using namespace rendertest;
using engine::Engine;
using engine::Renderer;

// An 8x8 smooth picture, brighter to the right and half transparent at the top, one unit large.
std::shared_ptr<engine::Sprite> SmoothSprite() {
    auto texture = std::make_shared<engine::Texture2D>(8, 8);
    texture->filterMode = engine::FilterMode::Bilinear;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            texture->SetPixel(x, y, {x / 7.0f, 0.2f, 1.0f - x / 7.0f, y < 6 ? 1.0f : 0.5f});
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 8);
}

int LargestDifference(const FramePixels& a, const FramePixels& b) {
    int most = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            auto p = a.At(x, y), q = b.At(x, y);
            most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    return most;
}

TEST(ScaledCopies, AStretchDrawnTwiceInARowIsKeptAndLooksTheSame) {
    Engine e;
    MakeStage({0.1f, 0.3f, 0.1f, 1});
    if (!Renderer::Current().Software()) GTEST_SKIP() << "kept stretches are for the software renderer";
    // Wholly on screen, and cut by the screen's left edge.
    auto& inside = AddSprite("Inside", SmoothSprite(), {1.3f, 0.4f});
    inside.GetTransform().SetLocalScale({3.3f, 2.6f, 1});
    auto& edge = AddSprite("Edge", SmoothSprite(), {-7.6f, -1.5f}, {1, 0.8f, 0.6f, 0.9f});
    edge.GetTransform().SetLocalScale({2.5f, 2.5f, 1});
    Renderer& renderer = Renderer::Current();

    e.RunFrame();
    // Each grab draws a frame.
    const FramePixels stretchedInTheFrame = renderer.GrabFrame();
    EXPECT_EQ(renderer.KeptStretches(), 0u);
    renderer.GrabFrame();
    EXPECT_EQ(renderer.KeptStretches(), 2u);
    const FramePixels kept = renderer.GrabFrame();
    EXPECT_EQ(renderer.KeptStretches(), 2u);
    // Blending once more after the stretch rather than within it: a rounding apart at most.
    EXPECT_LE(LargestDifference(stretchedInTheFrame, kept), 2);
    EXPECT_GT(LargestDifference(stretchedInTheFrame, FramePixels{}), 0) << "something was drawn";
}

TEST(ScaledCopies, AChangedPictureOrASizeThatKeepsChangingIsNotKept) {
    Engine e;
    MakeStage();
    if (!Renderer::Current().Software()) GTEST_SKIP() << "kept stretches are for the software renderer";
    auto sprite = SmoothSprite();
    auto& r = AddSprite("Pulse", sprite, {0, 0});
    Renderer& renderer = Renderer::Current();
    for (int i = 0; i < 6; ++i) {
        r.GetTransform().SetLocalScale({2.0f + 0.37f * static_cast<float>(i), 2.0f, 1});
        renderer.GrabFrame();
    }
    EXPECT_EQ(renderer.KeptStretches(), 0u);

    r.GetTransform().SetLocalScale({4, 4, 1});
    renderer.GrabFrame();
    renderer.GrabFrame();
    ASSERT_EQ(renderer.KeptStretches(), 1u);
    // New pixels: the next frame shows them, not the kept stretch of the old ones.
    auto& texture = *sprite->Texture();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) texture.SetPixel(x, y, {1, 1, 0, 1});
    texture.Apply();
    auto centre = renderer.GrabFrame().At(80, 45);
    EXPECT_GT(centre.r, 240);
    EXPECT_GT(centre.g, 240);
    EXPECT_LT(centre.b, 15);
}

// The last cell of a tiled picture shows part of it, cut between texels: it is copied clipped to
// its place, showing that part, and nothing is drawn past the quad.
TEST(ScaledCopies, ACellCutBetweenTexelsShowsItsPartAndStaysInItsPlace) {
    for (const engine::FilterMode filter : {engine::FilterMode::Point, engine::FilterMode::Bilinear}) {
        SCOPED_TRACE(filter == engine::FilterMode::Point ? "point" : "bilinear");
        Engine e;
        MakeStage({0, 0, 0, 1});
        if (!Renderer::Current().Software()) GTEST_SKIP() << "rectangle copies are for the software renderer";
        const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
        // Two columns, one unit each; drawn 2.6 x 0.7 units: the second cell shows 4.8 texels of 16
        // (red only), and both cells 5.6 texels of 8 in height.
        auto sprite = ColumnsSprite({red, green});
        sprite->Texture()->filterMode = filter;
        sprite->Texture()->Apply();
        auto& r = AddSprite("Road", sprite, {0, 0});
        r.drawMode = engine::SpriteDrawMode::Tiled;
        r.SetDrawnSize({2.6f, 0.7f});
        Renderer& renderer = Renderer::Current();
        e.RunFrame();
        for (int frame = 0; frame < 3; ++frame) {  // stretched in the frame, then kept when smooth
            SCOPED_TRACE(frame);
            const FramePixels f = renderer.GrabFrame();
            struct Case {
                Vector2 at;
                FramePixels::Pixel want;
            };
            const Case cases[] = {{{-0.8f, 0}, Rgb(255, 0, 0)},  {{0.2f, 0}, Rgb(0, 255, 0)},
                                  {{1.0f, 0}, Rgb(255, 0, 0)},   {{1.25f, 0.3f}, Rgb(255, 0, 0)},
                                  {{1.4f, 0}, Rgb(0, 0, 0)},     {{1.0f, 0.45f}, Rgb(0, 0, 0)},
                                  {{1.0f, -0.45f}, Rgb(0, 0, 0)}, {{-1.4f, 0}, Rgb(0, 0, 0)}};
            for (const Case& c : cases) {
                auto p = PixelAt(f, c.at);
                EXPECT_EQ(p.r, c.want.r) << c.at.x << "," << c.at.y;
                EXPECT_EQ(p.g, c.want.g) << c.at.x << "," << c.at.y;
            }
        }
        if (filter == engine::FilterMode::Bilinear) {
            EXPECT_EQ(renderer.KeptStretches(), 2u);
        }
    }
}

// The world pass clears as it first draws, and around an opaque backdrop only: where the backdrop
// does not reach, what an earlier frame drew there is gone; under it nothing of the clear shows.
TEST(ScaledCopies, ABackdropSparesTheClearOnlyWhereItCovers) {
    struct Case {
        const char* what;
        Vector2 at, scale;
        float alpha;
        bool coversCentre;
    };
    const Case cases[] = {
        {"over every pixel", {0, 0}, {2.2f, 1.2f}, 1.0f, true},
        {"over the left part", {-5, 0}, {1.0f, 1.2f}, 1.0f, false},
        {"over everything, translucent", {0, 0}, {2.2f, 1.2f}, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        MakeStage({0, 0, 1, 1});
        if (!Renderer::Current().Software()) GTEST_SKIP() << "kept stretches are for the software renderer";
        // An opaque 8x8 picture stretched to 17.6 x 10.8 units (or 8 x 10.8): drawn first.
        auto texture = std::make_shared<engine::Texture2D>(8, 8);
        texture->filterMode = engine::FilterMode::Bilinear;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, {0.1f, 0.8f, 0.1f, 1});
        texture->Apply();
        auto& backdrop = AddSprite("Backdrop", engine::Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 1),
                                   c.at, {1, 1, 1, c.alpha});
        backdrop.GetTransform().SetLocalScale({c.scale.x, c.scale.y, 1});
        backdrop.sortingOrder = -10;
        auto& mover = AddSprite("Mover", ColumnsSprite({Color{1, 0, 0, 1}}), {5, 2});
        Renderer& renderer = Renderer::Current();
        for (int frame = 0; frame < 4; ++frame) {
            SCOPED_TRACE(frame);
            mover.GetTransform().SetLocalPosition({5, frame % 2 ? -2.0f : 2.0f, 0});
            const FramePixels f = renderer.GrabFrame();
            const auto moverNow = PixelAt(f, {5, frame % 2 ? -2.0f : 2.0f});
            EXPECT_EQ(moverNow.r, 255);
            const auto left = PixelAt(f, {5, frame % 2 ? 2.0f : -2.0f});  // where the mover was
            const auto under = PixelAt(f, {-6, 0});                           // under the backdrop
            if (c.alpha == 1.0f) {
                EXPECT_EQ(under, Rgb(26, 204, 26));
            } else {
                EXPECT_NEAR(under.b, 26 / 2 + 255 / 2, 2) << "half the clear's blue shows through";
            }
            if (c.coversCentre && c.alpha == 1.0f) {
                EXPECT_EQ(left, Rgb(26, 204, 26));
            } else if (c.coversCentre) {
                EXPECT_EQ(left, under);
            } else {
                EXPECT_EQ(left, Rgb(0, 0, 255)) << "the clear, not the mover's trail";
            }
        }
        EXPECT_EQ(renderer.KeptStretches(), 1u);
    }
}

}  // namespace
