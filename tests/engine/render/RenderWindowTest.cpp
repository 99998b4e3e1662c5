/*
 * Exercises the renderer through a real window rather than offscreen, and checks how a GL renderer
 * string is classed as software or not. For each window test the fixture builds the engine with
 * headless off, then opens the window, and the body reaches the result through
 * Renderer::Current(). The string test needs neither engine nor window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/platform/Window.h"
#include "engine/render/RendererChoice.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace rendertest;

namespace {

// An engine with a 160x90 window; skipped where no window can be made.
class RenderWindowTest : public ::testing::Test {
protected:
    RenderWindowTest() : e(WindowedConfig()) {}
    void SetUp() override {
        // A skip raised in SetUp also keeps the test body from running, so the bodies can rely on
        // the window being there.
        try {
            window = std::make_unique<engine::Window>("render test", 160, 90);
        } catch (const std::runtime_error& err) {
            GTEST_SKIP() << err.what();
        }
    }
    static engine::EngineConfig WindowedConfig() {
        engine::EngineConfig config;
        config.headless = false;
        return config;
    }
    // Declared before the window, so it is built first and destroyed last: the window closes while
    // the engine still exists.
    engine::Engine e;
    std::unique_ptr<engine::Window> window;
};

// With SDL's dummy video driver a window has a plain framebuffer, so the window path runs here too.
TEST_F(RenderWindowTest, DrawsIntoTheWindowAndGrabsTheCurrentState) {
    engine::Renderer& r = engine::Renderer::Current();
    EXPECT_FALSE(r.Offscreen());
    EXPECT_EQ(r.OutputSize().x, 160);
    auto& go = engine::GameObject::Create("Main Camera");
    go.AddComponent<engine::Camera>().orthographicSize = 4.5f;
    go.GetComponent<engine::Camera>()->backgroundColor = {0, 0, 0, 1};
    AddSprite("Box", WhiteSprite(), {1, 0}, {0, 1, 0, 1});
    e.RunFrame();
    // A headless loop draws only when captured; with a window the single RunFrame already counts,
    // before any grab.
    EXPECT_EQ(r.FramesDrawn(), 1);
    FramePixels frame = r.GrabFrame();
    // Green at x = 1 and black at x = -1 together rule out a blank, flooded or mirrored frame.
    EXPECT_EQ(PixelAt(frame, {1, 0}), Rgb(0, 255, 0));
    EXPECT_EQ(PixelAt(frame, {-1, 0}), Rgb(0, 0, 0));
    r.SetOutputSize(10, 10);  // the window decides its size
    EXPECT_EQ(r.OutputSize().x, 160);
}

// The window's default renderer says which it took and why; here (no GL) the software one.
TEST_F(RenderWindowTest, TheDefaultRendererIsLoggedWithTheReasonForIt) {
    engine::LogCapture log;
    engine::Renderer& r = engine::Renderer::Current();
    ASSERT_FALSE(r.Offscreen());
    EXPECT_TRUE(log.Contains("renderer for the window: " + r.Name() + " ("));
    // The full reason is checked only for software, where either of two is accepted; an
    // accelerated renderer need only log its name and an opening bracket.
    if (r.Software()) {
        EXPECT_TRUE(log.Contains("renderer for the window: software (no accelerated renderer") ||
                    log.Contains("renderer for the window: software (OpenGL here is "));
    }
}

TEST(SoftwareGl, AGlThatDrawsOnTheProcessorIsToldByItsRendererString) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // The AMD row names LLVM just as the llvmpipe row does, yet is hardware, so that word alone
    // must not decide; nor may Mesa, which stands in rows of both kinds.
    const Case cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                          {"softpipe", true},
                          {"Software Rasterizer", true},
                          {"Mesa DRI swrast", true},
                          {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                          {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
                          {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
                          {"", false}};
    for (const Case& c : cases) EXPECT_EQ(engine::IsSoftwareGl(c.glRenderer), c.software) << c.glRenderer;
}

}  // namespace
