/*
 * Draws small scenes into an offscreen output and checks single pixels of the grabbed frame. Each
 * test constructs an Engine, calls MakeStage for the output size and camera, adds sprites, runs a
 * frame and only then grabs the picture. World points are turned into pixels through the main
 * camera, at 10 pixels per unit on the 160 x 90 stage, so that engine has to be alive when a pixel
 * is looked up. Overlay passes and saved screenshots are checked against the same stage.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/PngFile.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace rendertest;
using engine::Engine;
using engine::GameObject;
using engine::Renderer;

namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST(RenderScreenshotTest, DrawsASpriteInItsColourOverTheBackground) {
    Engine e;
    MakeStage({0, 0, 0.5f, 1});
    // One unit wide and centred on (2, 1), the box covers x 1.5 to 2.5 and y 0.5 to 1.5, which
    // places the samples below just inside and just outside it.
    AddSprite("Box", WhiteSprite(), {2, 1}, {1, 0.5f, 0, 1});
    e.RunFrame();
    FramePixels frame = Renderer::Current().GrabFrame();
    ASSERT_EQ(frame.width, 160);
    ASSERT_EQ(frame.height, 90);
    EXPECT_EQ(PixelAt(frame, {2, 1}), Rgb(255, 128, 0));
    EXPECT_EQ(PixelAt(frame, {2.4f, 1.4f}), Rgb(255, 128, 0));
    EXPECT_EQ(PixelAt(frame, {2.6f, 1}), Rgb(0, 0, 128));  // just past the right edge
    EXPECT_EQ(PixelAt(frame, {-7.9f, 4.4f}), Rgb(0, 0, 128));
}

TEST(RenderScreenshotTest, FlipsMirrorAboutThePivot) {
    struct Case {
        bool flipX;
        float scaleX;
        bool redOnLeft;
    };
    // flipX and a negative scale each mirror the sprite, so together they cancel out and red is on
    // the left again.
    const Case cases[] = {{false, 1, true}, {true, 1, false}, {false, -1, false}, {true, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " scaleX " << c.scaleX);
        Engine e;
        MakeStage();
        // Two columns make a sprite 2 units wide with its pivot in the middle: the first colour
        // covers x -1 to 0, the second 0 to 1.
        auto& r = AddSprite("Two", ColumnsSprite({kRed, kBlue}), {0, 0});
        r.flipX = c.flipX;
        r.GetTransform().SetLocalScale({c.scaleX, 1, 1});
        e.RunFrame();
        FramePixels frame = Renderer::Current().GrabFrame();
        EXPECT_EQ(PixelAt(frame, {-0.5f, 0}), c.redOnLeft ? Rgb(255, 0, 0) : Rgb(0, 0, 255));
        EXPECT_EQ(PixelAt(frame, {0.5f, 0}), c.redOnLeft ? Rgb(0, 0, 255) : Rgb(255, 0, 0));
    }
}

TEST(RenderScreenshotTest, SortsByLayerThenOrderThenSceneOrder) {
    struct Case {
        const char* layerA;
        int orderA;
        const char* layerB;
        int orderB;
        bool aOnTop;
    };
    // A is created first, so it is under B when nothing else decides.
    const Case cases[] = {
        {"Default", 0, "Default", 0, false},  {"Default", 1, "Default", 0, true},
        {"Default", -1, "Default", 0, false}, {"Front", 0, "Default", 5, true},
        {"Back", 9, "Default", 0, false},     {"Unknown", 1, "Default", 0, true},  // unknown: "Default"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.layerA << "/" << c.orderA << " vs " << c.layerB << "/" << c.orderB);
        Engine e;
        MakeStage();
        // Layers are listed from the bottom up, and the layer is compared before the order:
        // "Front" at 0 covers "Default" at 5, and "Back" at 9 stays under "Default" at 0.
        Renderer::Current().SetSortingLayers({"Back", "Default", "Front"});
        auto& a = AddSprite("A", WhiteSprite(), {0, 0}, kRed);
        auto& b = AddSprite("B", WhiteSprite(), {0.5f, 0}, kGreen);
        a.sortingLayerName = c.layerA;
        a.sortingOrder = c.orderA;
        b.sortingLayerName = c.layerB;
        b.sortingOrder = c.orderB;
        e.RunFrame();
        // A covers x -0.5 to 0.5 and B covers 0 to 1, so 0.25 lies in both and shows whichever was
        // drawn last.
        EXPECT_EQ(PixelAt(Renderer::Current().GrabFrame(), {0.25f, 0}),
                  c.aOnTop ? Rgb(255, 0, 0) : Rgb(0, 255, 0));
    }
}

TEST(RenderScreenshotTest, SceneOrderIsDepthFirstAcrossTheHierarchy) {
    Engine e;
    MakeStage();
    auto& parent = AddSprite("Parent", WhiteSprite(), {0, 0}, kRed);
    AddSprite("Other", WhiteSprite(), {0, 0}, kBlue);
    // Created last but a child of the first object: drawn before "Other".
    AddSprite("Child", WhiteSprite(), {0, 0}, kGreen, &parent.GetTransform());
    e.RunFrame();
    // The walk is Parent, Child, Other, which leaves blue on top. Sorting by creation would draw
    // Child last and show green.
    EXPECT_EQ(PixelAt(Renderer::Current().GrabFrame(), {0, 0}), Rgb(0, 0, 255));
}

TEST(RenderScreenshotTest, RotatedSpriteCoversItsTurnedCorners) {
    Engine e;
    MakeStage();
    auto& r = AddSprite("Diamond", WhiteSprite(), {0, 0}, kGreen);
    // Turned, the square covers the points where |x| + |y| is at most 2.83. So (2.6, 0) is inside,
    // while (1.8, 1.8) sums to 3.6 and is outside, although the unturned square would cover it.
    r.GetTransform().SetLocalScale({4, 4, 1});
    r.GetTransform().SetLocalEulerAngles({0, 0, 45});
    e.RunFrame();
    FramePixels frame = Renderer::Current().GrabFrame();
    // Turned by 45 degrees the 4-unit square reaches 2.83 units along the axes and no longer fills
    // the corners of its unturned box.
    EXPECT_EQ(PixelAt(frame, {2.6f, 0}), Rgb(0, 255, 0));
    EXPECT_EQ(PixelAt(frame, {0, -2.6f}), Rgb(0, 255, 0));
    EXPECT_EQ(PixelAt(frame, {1.8f, 1.8f}), Rgb(0, 0, 0));
    EXPECT_EQ(PixelAt(frame, {-1.8f, -1.8f}), Rgb(0, 0, 0));
}

TEST(RenderScreenshotTest, CutOutPartsFollowTheirParentsTurnAndScale) {
    Engine e;
    MakeStage();
    auto& body = GameObject::Create("Body").GetTransform();
    body.SetLocalPosition({-3, 0, 0});
    body.SetLocalEulerAngles({0, 0, 90});
    body.SetLocalScale({-1, 1, 1});  // facing the other way
    // The arm's centre (2, 0) is mirrored to (-2, 0), turned by 90 degrees to (0, -2) and moved to
    // (-3, -2).
    AddSprite("Arm", ColumnsSprite({kRed, kBlue}), {2, 0}, Color::White(), &body);
    e.RunFrame();
    FramePixels frame = Renderer::Current().GrabFrame();
    // The mirror comes first, then the turn: the arm's local (2, 0) lands 2 units below the body,
    // with its red (local left) half nearer the body.
    EXPECT_EQ(PixelAt(frame, {-3, -2.5f}), Rgb(0, 0, 255));
    EXPECT_EQ(PixelAt(frame, {-3, -1.5f}), Rgb(255, 0, 0));
    // The arm would land here if the mirror were lost or applied after the turn.
    EXPECT_EQ(PixelAt(frame, {-3, 2}), Rgb(0, 0, 0));
}

TEST(RenderScreenshotTest, InactiveOrDisabledSpritesAreNotDrawn) {
    Engine e;
    MakeStage();
    auto& hidden = AddSprite("Hidden", WhiteSprite(), {-2, 0}, kRed);
    auto& off = AddSprite("Off", WhiteSprite(), {2, 0}, kRed);
    // Two separate switches are covered: this one turns off the whole object, the next just the
    // renderer component.
    hidden.GetGameObject().SetActive(false);
    off.SetEnabled(false);
    e.RunFrame();
    FramePixels frame = Renderer::Current().GrabFrame();
    EXPECT_EQ(PixelAt(frame, {-2, 0}), Rgb(0, 0, 0));
    EXPECT_EQ(PixelAt(frame, {2, 0}), Rgb(0, 0, 0));
}

TEST(RenderScreenshotTest, MaterialColourTintsTheSprite) {
    Engine e;
    MakeStage();
    auto& r = AddSprite("Box", WhiteSprite(), {0, 0}, {1, 1, 0, 1});
    // Material and sprite colours multiply per channel: (1, 1, 0) times (1, 0, 1) leaves (1, 0,
    // 0).
    r.GetMaterial()->SetColor({1, 0, 1, 1});
    e.RunFrame();
    EXPECT_EQ(PixelAt(Renderer::Current().GrabFrame(), {0, 0}), Rgb(255, 0, 0));
}

TEST(RenderScreenshotTest, MainTextureOffsetScrollsAndWrapsTheTexture) {
    struct Case {
        float offsetX;
        Color left, right;  // colours at a quarter and three quarters of the sprite's width
    };
    // Columns red, green; the sprite is 2 units wide and each quarter is half a column.
    const Case cases[] = {{0.0f, kRed, kGreen},
                          {0.5f, kGreen, kRed},
                          {1.0f, kRed, kGreen},
                          {2.5f, kGreen, kRed},
                          {-0.5f, kGreen, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offsetX);
        Engine e;
        MakeStage();
        auto& r = AddSprite("Scroll", ColumnsSprite({kRed, kGreen}), {0, 0});
        // The offset is in texture widths and is added before wrapping. The left sample at x -0.45
        // reads 0.275 of the width; with offset 2.5 that is 2.775, which wraps to 0.775 in the
        // green column, and with -0.5 it is -0.225, which wraps to 0.775 too.
        r.GetMaterial()->SetTextureOffset("_MainTex", {c.offsetX, 0});
        e.RunFrame();
        FramePixels frame = Renderer::Current().GrabFrame();
        // The colours used here have channels of exactly 0 or 1, so cutting off the fraction loses
        // nothing.
        auto expect = [](Color col) { return Rgb(int(col.r * 255), int(col.g * 255), int(col.b * 255)); };
        // Sample well inside each quarter, away from the seams.
        EXPECT_EQ(PixelAt(frame, {-0.45f, 0}), expect(c.left));
        EXPECT_EQ(PixelAt(frame, {0.55f, 0}), expect(c.right));
    }
}

TEST(RenderScreenshotTest, TiledModeRepeatsTheSpriteOverItsDrawnSize) {
    Engine e;
    MakeStage();
    auto& r = AddSprite("Stars", ColumnsSprite({kRed, kBlue}), {0, 0});
    r.drawMode = engine::SpriteDrawMode::Tiled;
    // The drawn area runs from x -2.5 to 2.5 and the pattern starts at its left edge: red to -1.5,
    // blue to -0.5, red to 0.5, blue to 1.5, red to 2.5.
    r.SetDrawnSize({5, 1});  // two and a half repeats of the 2-unit sprite, centred on the pivot
    e.RunFrame();
    FramePixels frame = Renderer::Current().GrabFrame();
    EXPECT_EQ(PixelAt(frame, {-2.0f, 0}), Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(frame, {-1.0f, 0}), Rgb(0, 0, 255));
    EXPECT_EQ(PixelAt(frame, {0.0f, 0}), Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(frame, {2.0f, 0}), Rgb(255, 0, 0));  // the half repeat shows its red column
    EXPECT_EQ(PixelAt(frame, {2.7f, 0}), Rgb(0, 0, 0));
}

TEST(RenderScreenshotTest, OverlayPassesDrawAfterTheWorldInSortingOrder) {
    Engine e;
    MakeStage();
    AddSprite("World", WhiteSprite(), {0, 0}, kRed);
    Renderer& r = Renderer::Current();
    auto fill = [](Uint8 red, Uint8 green, Uint8 blue, SDL_Rect rect) {
        // Captures by value, because the pass is called during later frames, when the arguments of
        // fill are gone.
        return [=](SDL_Renderer* sdl) {
            SDL_SetRenderDrawColor(sdl, red, green, blue, 255);
            SDL_RenderFillRect(sdl, &rect);
        };
    };
    // Added before the pass of order 1 yet drawn after it, so the order number decides and not the
    // sequence of the calls. The rectangle is in output pixels and covers the left half.
    r.AddOverlayPass(5, fill(0, 0, 255, {0, 0, 80, 90}));
    int green = r.AddOverlayPass(1, fill(0, 255, 0, {0, 0, 160, 90}));
    e.RunFrame();
    FramePixels frame = r.GrabFrame();
    EXPECT_EQ(frame.At(10, 10), Rgb(0, 0, 255));   // order 5 over order 1
    EXPECT_EQ(frame.At(150, 10), Rgb(0, 255, 0));  // order 1 over the world
    r.RemoveOverlayPass(green);
    e.RunFrame();
    frame = r.GrabFrame();
    EXPECT_EQ(frame.At(150, 10), Rgb(0, 0, 0));
    // The origin is pixel column 80, the first one to the right of the blue rectangle, so the
    // world shows there once the green pass is removed.
    EXPECT_EQ(PixelAt(frame, {0, 0}), Rgb(255, 0, 0));
}

TEST(RenderScreenshotTest, APassMayRemoveItselfAndAddAnotherWhileDrawing) {
    Engine e;
    MakeStage();
    Renderer& r = Renderer::Current();
    r.SetDrawEveryFrame(true);  // headless frames are otherwise drawn only when captured
    int calls = 0, added = 0, self = 0;
    // The pass captures self by reference, since its number is known only when AddOverlayPass
    // returns; by the first draw it has been assigned.
    self = r.AddOverlayPass(0, [&](SDL_Renderer*) {
        ++calls;
        r.RemoveOverlayPass(self);
        r.AddOverlayPass(1, [&](SDL_Renderer*) { ++added; });
    });
    e.RunFrames(3);
    EXPECT_EQ(calls, 1);
    // Frame 1 runs the first pass, which adds the second; that one is drawn in frames 2 and 3. A
    // count of 3 would mean it had already run in the frame that added it.
    EXPECT_EQ(added, 2);  // from the next frame on
}

TEST(RenderScreenshotTest, ScreenshotIsAReadablePngOfTheLastFrame) {
    Engine e;
    MakeStage({0, 0, 0, 1});
    AddSprite("Box", WhiteSprite(), {0, 0}, {0, 1, 0, 1});
    e.RunFrame();
    auto path = std::filesystem::temp_directory_path() / "render-screenshot-test.png";
    // Removes a file left by an earlier run, so that the read below cannot succeed on an old
    // picture.
    std::filesystem::remove(path);
    ASSERT_TRUE(Renderer::Current().SaveScreenshot(path.string()));
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::string error;
    ASSERT_TRUE(engine::PngFile::Read(path.string(), w, h, rgba, error)) << error;
    EXPECT_EQ(w, 160);
    EXPECT_EQ(h, 90);
    // Wrapping the decoded bytes as a frame lets the same world-to-pixel lookup serve the saved
    // file.
    FramePixels read{w, h, rgba};
    EXPECT_EQ(PixelAt(read, {0, 0}), Rgb(0, 255, 0));
    EXPECT_EQ(read.At(0, 0), Rgb(0, 0, 0));
    std::filesystem::remove(path);
}

TEST(RenderScreenshotTest, ScreenshotToAnUnwritablePlaceFailsWithAnError) {
    Engine e;
    MakeStage();
    e.RunFrame();
    // Capturing has to begin before the failing call, as the error is logged during it.
    engine::LogCapture log;
    EXPECT_FALSE(Renderer::Current().SaveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.Contains("cannot save the screenshot", engine::LogLevel::Error));
}

TEST(RenderScreenshotTest, TexturesSurviveARebuiltOutput) {
    Engine e;
    MakeStage();
    AddSprite("Box", WhiteSprite(), {0, 0}, kRed);
    e.RunFrame();
    // The sprite's texture was already drawn at the first size, and no test code uploads it again
    // after the change. The new size keeps the 16:9 shape.
    Renderer::Current().SetOutputSize(320, 180);
    e.RunFrame();
    FramePixels frame = Renderer::Current().GrabFrame();
    EXPECT_EQ(frame.width, 320);
    EXPECT_EQ(PixelAt(frame, {0, 0}), Rgb(255, 0, 0));
}

}  // namespace
