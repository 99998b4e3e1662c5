/*
 * Draws small interface scenes on a 200 x 100 screen and compares pixels of the finished frame
 * with colours worked out by hand. A test builds elements under the fixture's canvas, calls
 * Frame() to run one engine frame and grab its picture, then changes a component and grabs again,
 * so a change shows only in a frame taken after it. Centre-anchored elements are placed from the
 * middle of the screen with y upwards, while grabbed rows count from the top: a position of (60,
 * -30) is centred on pixel (160, 80). The text tests also read TextCache's line count, to tell a
 * line drawn again from one rendered anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCache.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeElement;
using ui_test::MakeImage;
using ui_test::SetScreen;
using Pixel = FramePixels::Pixel;

namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
// The bare background has alpha 255 too, so a pixel nothing was drawn on equals kBlackPx in all
// four channels.
const Pixel kBlackPx{0, 0, 0, 255}, kRedPx{255, 0, 0, 255}, kGreenPx{0, 255, 0, 255}, kBluePx{0, 0, 255, 255};

// A 200 x 100 screen (pixel rows from the top in the grabbed frame) with one canvas.
class UiPaint : public ::testing::Test {
protected:
    // The engine member already exists here, since it is built with the fixture object. GoogleTest
    // makes a new fixture for each test, so each one starts with its own engine and canvas.
    void SetUp() override {
        SetScreen(200, 100);
        canvas = &MakeCanvas("Canvas");
    }
    // The grab must follow RunFrame: it reads what that frame drew. The result is a picture of one
    // moment, so a test has to call this again after changing the scene.
    FramePixels Frame() {
        e.RunFrame();
        return Renderer::Current().GrabFrame();
    }
    // Lit pixels (any channel above 60) in [x0, x1) x [y0, y1), rows from the top.
    static int Lit(const FramePixels& f, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                // Alpha is left out of the maximum, because the black background is opaque and
                // would otherwise count as lit.
                Pixel p = f.At(x, y);
                n += std::max({p.r, p.g, p.b}) > 60;
            }
        return n;
    }

    Engine e;
    GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(UiPaint, AHorizontallyFilledImageShowsItsFilledPartFromTheOrigin) {
    auto& bar = MakeImage("Bar", *canvas, {0, 0}, {160, 60});  // x 20..180, rows 20..80
    Image& image = *bar.GetComponent<Image>();
    image.color = kRed;
    image.SetFillMethod(FillMethod::Horizontal);
    // Half of 160 pixels from the left edge at 20 ends the filled part at x = 100; the probes at
    // 95 and 105 sit on either side of that end.
    image.SetFillAmount(0.5f);
    FramePixels f = Frame();
    EXPECT_EQ(f.At(25, 50), kRedPx);
    EXPECT_EQ(f.At(95, 50), kRedPx);
    EXPECT_EQ(f.At(105, 50), kBlackPx);
    EXPECT_EQ(f.At(50, 10), kBlackPx);  // above the bar

    // From the right the same half covers x 100..180, so the two ends of the bar swap colours.
    image.fillOrigin = FillOrigin::Right;
    f = Frame();
    EXPECT_EQ(f.At(25, 50), kBlackPx);
    EXPECT_EQ(f.At(175, 50), kRedPx);

    image.SetFillAmount(0);
    EXPECT_EQ(Lit(Frame(), 0, 0, 200, 100), 0);
}

TEST_F(UiPaint, AFilledSpriteKeepsItsTextureInPlace) {
    auto texture = std::make_shared<Texture2D>(4, 1);
    texture->filterMode = FilterMode::Point;
    // Over 200 pixels each of the four texels is 50 wide: green covers x 0..100 and blue 100..200.
    // Point filtering keeps the colours unmixed, which the exact comparisons need.
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, 0, x < 2 ? kGreen : kBlue);
    texture->Apply();
    auto& bar = MakeImage("Bar", *canvas, {0, 0}, {200, 100});
    Image& image = *bar.GetComponent<Image>();
    image.SetSprite(Sprite::Create(texture, {0, 0, 4, 1}));
    image.SetFillMethod(FillMethod::Horizontal);
    // The fill ends at x = 150. The probe at 125 falls on texel 2 (125 / 50 = 2.5), which is blue,
    // and 175 lies past the end.
    image.SetFillAmount(0.75f);
    FramePixels f = Frame();
    EXPECT_EQ(f.At(50, 50), kGreenPx);
    EXPECT_EQ(f.At(125, 50), kBluePx);
    EXPECT_EQ(f.At(175, 50), kBlackPx);
}

TEST_F(UiPaint, ARadialFillSweepsFromTheTopClockwiseOrBack) {
    auto& dial = MakeImage("Dial", *canvas, {0, 0}, {100, 100});  // x 50..150, centre (100, 50)
    Image& image = *dial.GetComponent<Image>();
    image.color = kGreen;
    image.SetFillMethod(FillMethod::Radial);
    // A quarter is 90 degrees clockwise from the top, which is just the upper right square of the
    // dial.
    image.SetFillAmount(0.25f);
    FramePixels f = Frame();
    EXPECT_EQ(f.At(125, 25), kGreenPx);  // upper right quarter
    EXPECT_EQ(f.At(75, 25), kBlackPx);
    EXPECT_EQ(f.At(125, 75), kBlackPx);
    EXPECT_EQ(f.At(75, 75), kBlackPx);

    image.fillClockwise = false;
    // 0.6 of 360 is 216 degrees back from the top: 180 for the left half and 36 more past the
    // bottom. (110, 95) lies about 13 degrees past the bottom and is filled; (140, 60) lies about
    // 76 degrees past it and is not.
    image.SetFillAmount(0.6f);  // upper left, lower left and a little of the lower right
    f = Frame();
    EXPECT_EQ(f.At(75, 25), kGreenPx);
    EXPECT_EQ(f.At(75, 75), kGreenPx);
    EXPECT_EQ(f.At(110, 95), kGreenPx);
    EXPECT_EQ(f.At(140, 60), kBlackPx);
    EXPECT_EQ(f.At(125, 25), kBlackPx);
}

// A line never drawn before is drawn into the free texture of an earlier, wider line: what shows is the new line alone, upright (copied pixel for pixel) and mirrored (drawn as a
// rectangle over the texture's used corner).
TEST_F(UiPaint, ATextDrawnIntoALargerSpareTextureShowsNothingOfTheEarlierLine) {
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "upright");
        auto& label = MakeElement(mirrored ? "Mirrored" : "Upright", *canvas,
                                  {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {190, 80}});
        // A negative x scale about a centred pivot flips the line in place, so the same position
        // checks hold for both passes.
        if (mirrored) label.GetTransform().SetLocalScale({-1, 1, 1});
        Text& text = label.AddComponent<Text>();
        text.SetFontSize(30);
        text.SetAlignment(TextAlignment::MiddleCenter);
        text.SetText("WWWWW");
        EXPECT_GT(Lit(Frame(), 0, 0, 200, 100), 1000);
        // Taken after the wide line is in the cache. An equal count after the next text means its
        // texture was taken over instead of another one being added.
        const size_t cached = TextCache::Current().CachedLines();
        text.SetText("i");  // the wider line's texture is free once the text changed
        FramePixels f = Frame();
        EXPECT_EQ(TextCache::Current().CachedLines(), cached) << "drawn into the spare";
        // Starts as an empty span, with left beyond right: if no pixel is lit it stays so, and the
        // ASSERT_GE below stops the test before the width is judged.
        int left = 200, right = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                if (Lit(f, x, y, x + 1, y + 1)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, left) << "the new line shows";
        EXPECT_LE(right - left, 12) << "only the narrow letter, no column of the wider line";
        EXPECT_NEAR((left + right) / 2.0, 100.0, 6.0) << "centred as its own width says";
        // Without this the upright letter would still be on screen in the mirrored pass and spoil
        // its span.
        label.SetActive(false);
    }
}

TEST_F(UiPaint, TextIsDrawnInsideItsRectangleByItsAlignment) {
    // 180 x 80 in the middle of the screen is x 10..190 and rows 10..90, the bounds used for the
    // counts below.
    auto& label = MakeElement("Label", *canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {180, 80}});
    Text& text = label.AddComponent<Text>();
    text.SetText("Hé");  // UTF-8
    text.SetFontSize(40);
    text.SetAlignment(TextAlignment::MiddleLeft);
    FramePixels f = Frame();
    int inside = Lit(f, 10, 10, 190, 90);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(Lit(f, 0, 0, 200, 100), inside);  // nothing outside the rectangle
    EXPECT_GT(Lit(f, 10, 10, 60, 90), 50);      // the left end carries the text
    EXPECT_EQ(Lit(f, 110, 10, 190, 90), 0);

    size_t cached = TextCache::Current().CachedLines();
    text.SetAlignment(TextAlignment::LowerRight);
    f = Frame();
    EXPECT_EQ(TextCache::Current().CachedLines(), cached);  // same line, same size: drawn from the cache
    text.color = kBlue;
    f = Frame();
    // The software renderer draws the line rendered in its colour (tinting blits are slow there),
    // once; a GPU tints the same white line.
    EXPECT_EQ(TextCache::Current().CachedLines(), cached + (Renderer::Current().Software() ? 1 : 0));
    // A second frame in the same colour must find the line in the cache, so the count stays where
    // the colour change left it.
    f = Frame();
    EXPECT_EQ(TextCache::Current().CachedLines(), cached + (Renderer::Current().Software() ? 1 : 0));
    EXPECT_EQ(Lit(f, 10, 10, 100, 90), 0);
    EXPECT_GT(Lit(f, 130, 50, 190, 90), 50);
    EXPECT_EQ(Lit(f, 10, 10, 190, 45), 0);  // the upper half stays empty
    // Blue text on black has no red or green even in its soft edges, so a trace of the earlier
    // white line would show up here.
    for (int y = 50; y < 90; ++y)
        for (int x = 130; x < 190; ++x) {
            Pixel p = f.At(x, y);
            EXPECT_EQ(p.r, 0);
            EXPECT_EQ(p.g, 0);
        }
}

TEST_F(UiPaint, LongTextsWrapBetweenWordsWhenAsked) {
    auto& label = MakeElement("Label", *canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 100}});
    Text& text = label.AddComponent<Text>();
    text.SetText("one two three four");
    text.SetFontSize(20);
    e.RunFrame();
    auto lines = text.LayoutLines(20, 120);
    EXPECT_GT(lines.size(), 1u);
    std::string joined;
    // Joining the lines with single spaces gives back the text, so a break takes the place of one
    // space and loses no letters.
    for (auto& l : lines) joined += (joined.empty() ? "" : " ") + l;
    EXPECT_EQ(joined, "one two three four");
    // A negative width sets no limit, so nothing wraps.
    EXPECT_EQ(text.LayoutLines(20, -1).size(), 1u);
    text.SetWrap(false);
    EXPECT_EQ(text.LayoutLines(20, 120).size(), 1u);
    // Wrapping is still off here: a newline in the text breaks the line regardless.
    text.SetText("a\nb");
    EXPECT_EQ(text.LayoutLines(20, 120), (std::vector<std::string>{"a", "b"}));

    // Has to exist before the first frame with the missing font. Two frames are then run and one
    // message is expected, so the failure is reported once and not per frame.
    LogCapture log;
    text.font = "NoSuchFont.ttf";
    EXPECT_EQ(Lit(Frame(), 0, 0, 200, 100), 0);
    Frame();
    EXPECT_EQ(log.Count("cannot open the font"), 1);
}

TEST_F(UiPaint, OpacityGroupsMultiplyTheAlphaOfEverythingBelow) {
    auto& panel = MakeElement("Panel", *canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    panel.AddComponent<OpacityGroup>().SetAlpha(0.5f);
    auto& inner = MakeElement("Inner", panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    inner.AddComponent<OpacityGroup>().SetAlpha(0.5f);
    // The two groups give 0.5 * 0.5 = 0.25, and 255 * 0.25 is about 64 over black.
    MakeImage("Red", inner, {0, 0}, {200, 100}, kRed);
    Pixel p = Frame().At(100, 50);
    EXPECT_NEAR(p.r, 64, 2);
    // Zero in the outer group hides the picture although the inner group still has 0.5.
    panel.GetComponent<OpacityGroup>()->SetAlpha(0);
    EXPECT_EQ(Frame().At(100, 50), kBlackPx);
}

TEST_F(UiPaint, LaterSiblingsAndHigherCanvasesDrawOnTop) {
    // Red covers x 30..130 and green 70..170. They share x = 100, where the later sibling wins,
    // while x = 60 is red alone.
    MakeImage("Red", *canvas, {-20, 0}, {100, 100}, kRed);
    MakeImage("Green", *canvas, {20, 0}, {100, 100}, kGreen);
    FramePixels f = Frame();
    EXPECT_EQ(f.At(60, 50), kRedPx);
    EXPECT_EQ(f.At(100, 50), kGreenPx);
    // Created last but with order -1, so it shows only where the first canvas is bare, as at x =
    // 5.
    auto& low = MakeCanvas("Low", -1);
    MakeImage("Blue", low, {0, 0}, {200, 100}, kBlue);
    f = Frame();
    EXPECT_EQ(f.At(100, 50), kGreenPx);
    EXPECT_EQ(f.At(5, 50), kBluePx);
}

TEST_F(UiPaint, AMaskClipsItsChildrenAndACutOutMaterialDrawsOnlyOutsideIt) {
    auto& window = MakeImage("Window", *canvas, {0, 0}, {100, 100});  // x 50..150
    // The window still clips but does not paint itself, so what is seen inside it comes from its
    // children.
    window.AddComponent<Mask>().SetShowMaskGraphic(false);
    auto& inside = MakeImage("Inside", window, {0, 0}, {200, 100}, kGreen);
    FramePixels f = Frame();
    EXPECT_EQ(f.At(25, 50), kBlackPx);
    EXPECT_EQ(f.At(100, 50), kGreenPx);

    // A derived image can hand out its own material; "_StencilComp" 6 draws it outside the mask.
    class CutOut final : public Image {
    public:
        std::shared_ptr<Material> MaterialForRendering() const override {
            // The base class's material is copied before it is changed; setting the value on the
            // material itself could alter images that share it, which the last check of this test
            // guards.
            auto copy = std::make_shared<Material>(*Image::MaterialForRendering());
            copy->SetInt("_StencilComp", kStencilNotEqual);
            return copy;
        }
    };
    // With the green child gone and the window's own picture hidden, the middle must be black
    // unless the cut-out wrongly draws there.
    inside.SetActive(false);
    auto& outside = MakeElement("Outside", window, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
    outside.AddComponent<CutOut>().color = kRed;
    f = Frame();
    EXPECT_EQ(f.At(25, 50), kRedPx);
    EXPECT_EQ(f.At(175, 50), kRedPx);
    EXPECT_EQ(f.At(100, 50), kBlackPx);
    EXPECT_EQ(Image::DefaultMaterial()->GetInt("_StencilComp"), 0);  // the shared one is untouched
}

TEST_F(UiPaint, ARawImageShowsItsMovableTextureRectangleRepeating) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->filterMode = FilterMode::Point;
    texture->SetPixel(0, 0, kRed);
    texture->SetPixel(1, 0, kBlue);
    texture->Apply();
    // Anchors in opposite corners and a zero size difference stretch the element over the whole
    // screen, so one texture width is 200 pixels.
    auto& g = MakeElement("Backdrop", *canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    RawImage& raw = g.AddComponent<RawImage>();
    raw.SetTexture(texture);
    FramePixels f = Frame();
    EXPECT_EQ(f.At(50, 50), kRedPx);
    EXPECT_EQ(f.At(150, 50), kBluePx);

    // Pixel 50 now reads u = 0.5 + 0.25 = 0.75, the blue texel; pixel 150 reads 1.25, which wraps
    // to 0.25, the red one.
    raw.SetUvRect({0.5f, 0, 1, 1});  // moved half a texture: blue, then red again
    f = Frame();
    EXPECT_EQ(f.At(50, 50), kBluePx);
    EXPECT_EQ(f.At(150, 50), kRedPx);

    // u runs from 3 to 5 over 200 pixels: pixel 25 reads 3.25 (red) and pixel 75 reads 3.75
    // (blue). Only the fraction matters.
    raw.SetUvRect({3.0f, 0, 2, 1});  // twice across, far along
    f = Frame();
    EXPECT_EQ(f.At(25, 50), kRedPx);
    EXPECT_EQ(f.At(75, 50), kBluePx);
    EXPECT_EQ(f.At(125, 50), kRedPx);
    EXPECT_EQ(f.At(175, 50), kBluePx);
}

TEST_F(UiPaint, APressedButtonLooksDarker) {
    auto& b = MakeImage("Button", *canvas, {0, 0}, {100, 50});
    b.AddComponent<Button>();
    EXPECT_EQ(Frame().At(100, 50), (Pixel{255, 255, 255, 255}));
    // The press darkens the very next frame and the release restores full white just as fast, so
    // neither change may be spread over several frames.
    EventSystem::Current().PointerDown(1, {100, 50});
    Pixel p = Frame().At(100, 50);
    EXPECT_NEAR(p.r, 199, 1);
    EventSystem::Current().PointerUp(1, {100, 50});
    EXPECT_EQ(Frame().At(100, 50), (Pixel{255, 255, 255, 255}));
}

// A full-screen opaque picture under everything spares the frame's clear; anything less must not
// show what the frame before left.
TEST_F(UiPaint, AFullScreenPictureSparesTheClearOnlyWhenItCoversEverything) {
    auto picture = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, kRed);
    picture->Apply();
    auto& back = MakeElement("Back", *canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    Image& image = back.AddComponent<Image>();
    image.texture = picture;
    FramePixels f = Frame();
    EXPECT_EQ(Lit(f, 0, 0, 200, 100), 200 * 100);
    EXPECT_EQ(f.At(0, 0), kRedPx);
    EXPECT_EQ(f.At(199, 99), kRedPx);

    struct Case {
        const char* what;
        std::function<void()> change;
        Pixel corner;  // at (1, 1)
    };
    // Each change uncovers or thins the pixel at (1, 1). At half alpha, red over a cleared black
    // gives 255 * 0.5, about 128; over the red of the frame before it would stay 255. Shrinking by
    // 20 leaves a bare border 10 pixels wide.
    const Case cases[] = {
        {"half transparent", [&] { image.color = {1, 1, 1, 0.5f}; }, {128, 0, 0, 255}},
        {"smaller than the screen", [&] { back.GetComponent<RectTransform>()->sizeDelta = {-20, -20}; }, kBlackPx},
        {"a see-through pixel", [&] {
             // Texture rows count from the bottom, so (0, 3) is the top left texel and covers x
             // 0..50 and rows 0..25 of the screen.
             picture->SetPixel(0, 3, Color::Clear());
             picture->Apply();
         }, kBlackPx},
        {"turned", [&] { back.GetTransform().SetLocalEulerAngles({0, 0, 10}); }, kBlackPx},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the earlier cases, so one change at a time is tested. The full red frame that
        // follows also puts red into the corner, which is what a skipped clear would leave behind.
        image.color = Color::White();
        back.GetComponent<RectTransform>()->sizeDelta = {0, 0};
        back.GetTransform().SetLocalEulerAngles({0, 0, 0});
        picture->SetPixel(0, 3, kRed);
        picture->Apply();
        EXPECT_EQ(Frame().At(1, 1), kRedPx);
        c.change();
        Pixel p = Frame().At(1, 1);
        EXPECT_NEAR(p.r, c.corner.r, 2);
        EXPECT_EQ(p.g, c.corner.g);
    }
}

// Under an unchanged full-screen picture only what the frame before drew over it is painted again:
// nothing drawn before may stay behind.
TEST_F(UiPaint, WhatMovesOverAFullScreenPictureLeavesNoTrail) {
    auto picture = std::make_shared<Texture2D>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) picture->SetPixel(x, y, kRed);
    picture->Apply();
    auto& back = MakeElement("Back", *canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    back.AddComponent<Image>().texture = picture;
    auto& box = MakeImage("Box", *canvas, {-60, 0}, {30, 30}, kGreen);  // around (40, 50)
    // Spans x 90..190 and rows 5..35, clear of both places where the box will stand.
    auto& label = MakeElement("Label", *canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 30}, {100, 30}});
    Text& text = label.AddComponent<Text>();
    text.text = "MMMM";
    text.fontSize = 20;
    text.color = kBlue;
    auto* boxRect = box.GetComponent<RectTransform>();
    FramePixels f = Frame();
    ASSERT_EQ(f.At(40, 50), kGreenPx);
    int blueBefore = 0;
    // Four bytes make a pixel and the third is blue. The picture is red and the box green, so only
    // the text is counted.
    for (size_t i = 0; i < f.rgba.size(); i += 4) blueBefore += f.rgba[i + 2] > 128;
    ASSERT_GT(blueBefore, 20);

    // Set straight on the field, and the next frame must still repaint both the place the box left
    // and the one it came to.
    boxRect->anchoredPosition = {60, -30};  // to around (160, 80)
    f = Frame();
    EXPECT_EQ(f.At(40, 50), kRedPx);
    EXPECT_EQ(f.At(160, 80), kGreenPx);

    box.SetActive(false);
    text.text = "";
    f = Frame();
    EXPECT_EQ(f.At(160, 80), kRedPx);
    int blueAfter = 0;
    for (size_t i = 0; i < f.rgba.size(); i += 4) blueAfter += f.rgba[i + 2] > 128;
    EXPECT_EQ(blueAfter, 0);
    EXPECT_EQ(Lit(f, 0, 0, 200, 100), 200 * 100);
    // The count above accepts a pixel of whatever colour as long as it is lit, so a leftover green
    // would pass it; this grid of every seventh pixel demands plain red.
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 200; x += 7) ASSERT_EQ(f.At(x, y), kRedPx) << x << "," << y;
}
