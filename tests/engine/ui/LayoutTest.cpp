/*
 * Checks where elements land on the screen for given anchors, pivots, sizes and canvas scales. The
 * path under test runs from the screen size through the CanvasScaler's factor to the canvas size,
 * and from there through the parents down to an element's screen rectangle. Expected rectangles
 * are in pixels with the origin at the bottom left, given as x, y, width and height. Rectangles
 * are read straight after a change, with no frame in between, so a change must show at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeElement;
using ui_test::Placement;
using ui_test::SetScreen;

namespace {

// Compares the four numbers separately, so a failure names the side that is off as well as the
// case.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

}  // namespace

TEST(UiCanvasScaler, BlendsWidthAndHeightRatiosLogarithmically) {
    struct Case {
        float width, height, match, scale;
    };
    // With a reference of 1920 x 1080 the scale is widthRatio^(1 - match) * heightRatio^match. For
    // 2400 x 1080 at 0.5 that is the square root of 1.25, about 1.118, where a plain average would
    // give 1.125. For 1080 x 1920 the two ratios are inverse to each other, and half-way they
    // cancel to 1.
    const Case cases[] = {
        {1920, 1080, 0.0f, 1.0f},     {1920, 1080, 0.5f, 1.0f},    {1920, 1080, 1.0f, 1.0f},
        {3840, 2160, 0.3f, 2.0f},     {1280, 720, 0.5f, 2.0f / 3}, {2400, 1080, 0.0f, 1.25f},
        {2400, 1080, 1.0f, 1.0f},     {2400, 1080, 0.5f, std::sqrt(1.25f)},
        {1440, 1080, 0.0f, 0.75f},    {1440, 1080, 1.0f, 1.0f},
        {1080, 1920, 0.0f, 0.5625f},  {1080, 1920, 1.0f, 1920.0f / 1080}, {1080, 1920, 0.5f, 1.0f},
        {2400, 1080, 7.0f, 1.0f},     {2400, 1080, -3.0f, 1.25f},  // outside 0..1: clamped
    };
    Engine e;
    auto& g = GameObject::Create("Canvas");
    auto& scaler = g.AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFactor({c.width, c.height}), c.scale, 1e-5f)
            << c.width << "x" << c.height << " match " << c.match;
    }
    // A width of 0 has no usable logarithm, so the factor falls back to 1.
    EXPECT_EQ(scaler.ScaleFactor({0, 1080}), 1.0f);
}

TEST(UiCanvasScaler, CanvasRectangleIsTheScreenInCanvasUnitsAndFollowsARunTimeMatch) {
    Engine e;
    SetScreen(2400, 1080);
    auto& canvas = MakeCanvas("Canvas", 0, true);
    auto& rt = *canvas.GetComponent<RectTransform>();
    EXPECT_EQ(rt.Size().x, 1920.0f);  // match 0: the reference width fills the screen
    // The scale is 2400 / 1920 = 1.25, and 1080 / 1.25 = 864.
    EXPECT_NEAR(rt.Size().y, 864.0f, 1e-3f);
    // An element on the right edge moves when the match changes, with no other call.
    auto& corner = MakeElement("Corner", canvas, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
    // 100 canvas units are 125 pixels at scale 1.25.
    ExpectRect(corner.GetComponent<RectTransform>()->ScreenRect(), {2400 - 125, 1080 - 125, 125, 125}, "match 0");
    canvas.GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    EXPECT_NEAR(rt.Size().x, 2400.0f, 1e-3f);
    EXPECT_NEAR(rt.Size().y, 1080.0f, 1e-3f);
    // At match 1 the height decides: 1080 / 1080 = 1, so units and pixels are the same.
    ExpectRect(corner.GetComponent<RectTransform>()->ScreenRect(), {2300, 980, 100, 100}, "match 1");

}

TEST(UiCanvasScaler, ACanvasOnA16By9ScreenHasExactly16By9Units) {
    // Code that picks a match value by comparing the canvas's aspect with 9/16 needs it exact.
    Engine e;
    auto& canvas = MakeCanvas("Canvas", 0, true);
    auto& rt = *canvas.GetComponent<RectTransform>();
    // The sizes run from 640 x 360 to 3840 x 2160. Many give factors such as 1/3 that a float
    // cannot hold exactly, which is where a rounding difference between width and height would
    // show.
    for (int k : {40, 64, 80, 100, 120, 128, 160, 240}) {
        SetScreen(16 * k, 9 * k);
        // On a 16 by 9 screen both ratios are equal, so the match must make no difference.
        for (float match : {0.0f, 0.25f, 0.5f, 1.0f}) {
            canvas.GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(match);
            // EXPECT_EQ on purpose: 0.5625 is exact as a float, and a tolerance would hide the
            // last-bit error that breaks a comparison with 9/16.
            EXPECT_EQ(rt.Size().y / rt.Size().x, 0.5625f) << 16 * k << "x" << 9 * k << " match " << match;
        }
    }
}

TEST(UiRectTransform, PlacesElementsByAnchorsPivotPositionAndSize) {
    // The placement lists lower anchor, upper anchor, pivot, position and size. The size is added
    // to the span between the anchors: stretched over 400 with -20 gives 380. The pivot point is
    // the place between the anchors given by the pivot, plus the position, and the box is laid
    // around it.
    struct Case {
        const char* what;
        Placement p;
        Rect screen;
        Vector2 pivotOnScreen;
    };
    // The parent is a 400 x 200 canvas (no scaler).
    const Case cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {150, 75, 100, 50}, {200, 100}},
        {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}}, {10, 20, 30, 40}, {10, 20}},
        {"top-right corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}}, {340, 140, 50, 50}, {390, 190}},
        {"top-left, pivot top-left", {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {20, 10}}, {5, 185, 20, 10}, {5, 195}},
        {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {10, 10, 380, 180}, {200, 100}},
        {"stretched across, raised", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 10}, {0, 30}}, {0, 95, 400, 30}, {200, 110}},
        {"stretched, pivot left", {{0.25f, 0}, {0.75f, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, {100, 0, 200, 200}, {100, 100}},
        {"off-centre pivot moves the box", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 50}}, {100, 100, 100, 50}, {200, 100}},
    };
    Engine e;
    SetScreen(400, 200);
    auto& canvas = MakeCanvas("Canvas");
    for (const Case& c : cases) {
        auto& g = MakeElement(c.what, canvas, c.p);
        auto& rt = *g.GetComponent<RectTransform>();
        ExpectRect(rt.ScreenRect(), c.screen, c.what);
        // The world position of an element is its pivot point and not its centre. Without a scaler
        // one unit is one pixel.
        EXPECT_NEAR(rt.WorldPosition().x, c.pivotOnScreen.x, 1e-3f) << c.what;
        EXPECT_NEAR(rt.WorldPosition().y, c.pivotOnScreen.y, 1e-3f) << c.what;
    }
}

TEST(UiRectTransform, ChildrenFollowTheirParentsScaleRotationAndTheCanvasScale) {
    Engine e;
    SetScreen(960, 540);  // half the reference: scale 0.5
    auto& canvas = MakeCanvas("Canvas", 0, true);
    auto& panel = MakeElement("Panel", canvas, {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {400, 200}});
    // Hangs in the panel's top-right corner, far from the panel's pivot, so that scaling and
    // turning the panel move it clearly.
    auto& child = MakeElement("Child", panel, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
    auto& crt = *child.GetComponent<RectTransform>();
    // Position and size are halved by the canvas: (200, 100) becomes (100, 50), and 400 x 200
    // becomes 200 x 100.
    ExpectRect(panel.GetComponent<RectTransform>()->ScreenRect(), {100, 50, 200, 100}, "panel");
    ExpectRect(crt.ScreenRect(), {250, 100, 50, 50}, "child at the panel's top-right");

    // Scaling the panel about its pivot (its lower-left corner) doubles the child's distance and size.
    panel.GetTransform().SetLocalScale({2, 2, 1});
    // The panel now reaches from (100, 50) to (500, 250), and the child fills the last 100 pixels
    // of it on both axes.
    ExpectRect(crt.ScreenRect(), {400, 150, 100, 100}, "scaled");
    EXPECT_NEAR(crt.Size().x, 100, 1e-4f);  // its own units do not change

    // A quarter turn (anticlockwise) about the pivot swings the top-right corner over to the left.
    panel.GetTransform().SetLocalScale({1, 1, 1});
    panel.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // Seen from the pivot the child covers x 150..200 and y 50..100. The turn maps (x, y) to (-y,
    // x), giving x -100..-50 and y 150..200, and adding (100, 50) gives the result.
    ExpectRect(crt.ScreenRect(), {0, 200, 50, 50}, "turned");

    Vector2 local;
    // Goes back through turn and canvas scale, so the answer is in the child's own units. The
    // ASSERT is there because `local` has a meaning only on success.
    ASSERT_TRUE(crt.ScreenPointToLocal(crt.ScreenCenter(), local));
    EXPECT_NEAR(local.x, -50, 1e-3f);  // pivot top-right: the centre is half a size left and down
    EXPECT_NEAR(local.y, -50, 1e-3f);

    // A scale of 0 squeezes the panel and its child to a point, and there is no way back from the
    // screen to local units. The conversion must report failure, and even the child's own centre
    // does not count as inside.
    panel.GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(crt.ScreenPointToLocal({0, 0}, local));
    EXPECT_FALSE(crt.ContainsScreenPoint(crt.ScreenCenter()));
}
