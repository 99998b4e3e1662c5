#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/perf/BusyScene.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace rendertest;

namespace {

// The same frame of a scene with turned sprites, particles, a scaled picture, a partial fill and
// texts, drawn by the named renderer; empty when that renderer cannot be had here.
FramePixels DrawTestFrame(const std::string& rendererName, std::string& gotName) {
    engine::EngineConfig config;
    config.renderer = rendererName;
    config.seed = 7;
    engine::Engine e(std::move(config));
    engine::Renderer& r = engine::Renderer::Current();
    gotName = r.Name();
    if (gotName != rendererName) return {};
    perf_test::BuildBusyScene(12);  // at the size it is made for: sprites a little magnified
    // A gradient picture stretched over part of the screen and a bar filled to 40%.
    auto gradient = std::make_shared<engine::Texture2D>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) gradient->SetPixel(x, y, {x / 15.0f, y / 15.0f, 0.5f, 1});
    gradient->Apply();
    auto& canvas = ui_test::MakeCanvas("Overlay", 5);
    ui_test::MakeImage("Picture", canvas, {-120, 40}, {200, 120}).GetComponent<engine::Image>()->texture = gradient;
    auto& bar = *ui_test::MakeImage("Bar", canvas, {100, -80}, {220, 30}).GetComponent<engine::Image>();
    bar.sprite = engine::Sprite::Create(gradient, {0, 0, 16, 16}, {0.5f, 0.5f}, 16);
    bar.fillMethod = engine::FillMethod::Horizontal;
    bar.fillAmount = 0.4f;
    e.RunFrames(30);
    return r.GrabFrame();
}

TEST(RendererChoiceTest, HeadlessSoftwareIsTheDefaultAndCanBeAskedFor) {
    for (const char* wanted : {"", "software"}) {
        engine::EngineConfig config;
        config.renderer = wanted;
        engine::Engine e(std::move(config));
        engine::Renderer& r = engine::Renderer::Current();
        EXPECT_EQ(r.Name(), "software") << wanted;
        EXPECT_TRUE(r.Offscreen());
        EXPECT_TRUE(r.Software());
    }
}

TEST(RendererChoiceTest, HeadlessFramesAreDrawnOnlyWhenCaptured) {
    engine::Engine e;
    MakeStage({0, 0, 1, 1});
    AddSprite("Box", WhiteSprite(), {0, 0}, {0, 1, 0, 1});
    e.RunFrames(10);
    engine::Renderer& r = engine::Renderer::Current();
    EXPECT_EQ(r.FramesDrawn(), 0);
    FramePixels frame = r.GrabFrame();
    EXPECT_EQ(PixelAt(frame, {0, 0}), Rgb(0, 255, 0));
    EXPECT_EQ(PixelAt(frame, {-3, 0}), Rgb(0, 0, 255));
    r.SetDrawEveryFrame(true);
    e.RunFrames(2);
    EXPECT_EQ(r.FramesDrawn(), 2);  // a capture draws, but is not a frame of the loop
}

// OpenGL needs SDL's offscreen video driver and Mesa's EGL and GL libraries.
TEST(RendererChoiceTest, OpenGlDrawsTheSameFrameAsSoftwareWithinFiltering) {
    std::string softwareName;
    FramePixels software = DrawTestFrame("software", softwareName);
    ASSERT_EQ(software.width, 1280);
    int compared = 0;
    for (const char* gl : {"opengl", "opengles2"}) {
        SCOPED_TRACE(gl);
        std::string got;
        engine::LogCapture log;
        FramePixels frame = DrawTestFrame(gl, got);
        if (frame.width == 0) {
            std::cerr << "[ SKIPPED ] no offscreen " << gl << " renderer here (got " << got
                      << "); install Mesa's EGL and GL drivers to compare\n";
            continue;
        }
        ++compared;
        ASSERT_EQ(frame.width, software.width);
        ASSERT_EQ(frame.height, software.height);
        // Filtering and the rasterisers' rules move edges by a pixel or two and blend texels (a GPU
        // mixes neighbours where software picks the nearest): a pixel matches when each of its
        // channels lies within the range of its 5x5 neighbourhood in the other frame, give or take
        // a little.
        // A missing, moved or miscoloured shape leaves thousands of pixels that do not.
        auto channel = [](const FramePixels& f, int x, int y, int c) {
            return static_cast<int>(f.rgba[(static_cast<size_t>(y) * static_cast<size_t>(f.width) + static_cast<size_t>(x)) * 4 +
                                           static_cast<size_t>(c)]);
        };
        constexpr int kSlack = 24;
        long long unmatched = 0;
        constexpr int kReach = 2;
        for (int y = kReach; y + kReach < frame.height; ++y)
            for (int x = kReach; x + kReach < frame.width; ++x)
                for (int c = 0; c < 3; ++c) {
                    int lo = 255, hi = 0;
                    for (int dy = -kReach; dy <= kReach; ++dy)
                        for (int dx = -kReach; dx <= kReach; ++dx) {
                            int v = channel(software, x + dx, y + dy, c);
                            lo = std::min(lo, v);
                            hi = std::max(hi, v);
                        }
                    int v = channel(frame, x, y, c);
                    if (v < lo - kSlack || v > hi + kSlack) {
                        ++unmatched;
                        break;
                    }
                }
        EXPECT_LT(unmatched, 300) << "pixels with no near match in the software frame";
    }
    if (compared == 0) GTEST_SKIP() << "no offscreen OpenGL renderer on this machine";
}

}  // namespace
