#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/platform/Window.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace rendertest;

namespace {

// With SDL's dummy video driver a window has a plain framebuffer, so the window path runs here too.
TEST(RenderWindowTest, DrawsIntoTheWindowAndGrabsTheCurrentState) {
    engine::EngineConfig config;
    config.headless = false;
    engine::Engine e(std::move(config));
    std::unique_ptr<engine::Window> window;
    try {
        window = std::make_unique<engine::Window>("render test", 160, 90);
    } catch (const std::runtime_error& err) {
        GTEST_SKIP() << err.what();
    }
    engine::Renderer& r = engine::Renderer::Current();
    EXPECT_FALSE(r.Offscreen());
    EXPECT_EQ(r.OutputSize().x, 160);
    auto& go = engine::GameObject::Create("Main Camera");
    go.AddComponent<engine::Camera>().orthographicSize = 4.5f;
    go.GetComponent<engine::Camera>()->backgroundColor = {0, 0, 0, 1};
    AddSprite("Box", WhiteSprite(), {1, 0}, {0, 1, 0, 1});
    e.RunFrame();
    EXPECT_EQ(r.FramesDrawn(), 1);
    FramePixels frame = r.GrabFrame();
    EXPECT_EQ(PixelAt(frame, {1, 0}), Rgb(0, 255, 0));
    EXPECT_EQ(PixelAt(frame, {-1, 0}), Rgb(0, 0, 0));
    r.SetOutputSize(10, 10);  // the window decides its size
    EXPECT_EQ(r.OutputSize().x, 160);
}

}  // namespace
