#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "engine/render/WorldOverlay.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace rendertest;
using engine::Engine;
using engine::GameObject;
using engine::Renderer;
using engine::WorldOverlay;

namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// A full-screen opaque blue canvas at order 10 over the world, and a red sprite under an object
// with a WorldOverlay: where the overlay sits decides whether red or blue shows.
TEST(WorldOverlayTest, DrawsItsSubtreeAmongTheCanvasesInSortingOrder) {
    struct Case {
        const char* name;
        bool overlay;
        bool enabled;
        int order;
        bool redShows;
    };
    const Case cases[] = {
        {"no overlay: the world is under every canvas", false, true, 0, false},
        {"above the canvas", true, true, 15, true},
        {"below the canvas", true, true, 5, false},
        {"equal order, enabled after the canvas", true, true, 10, true},
        {"disabled: back in the world pass", true, false, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        MakeStage();
        auto& canvas = ui_test::MakeCanvas("Canvas", 10);
        ui_test::MakeElement("Cover", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
            .AddComponent<engine::Image>()
            .color = kBlue;
        auto& root = GameObject::Create("CutScene");
        AddSprite("Picture", WhiteSprite(), {0, 0}, kRed, &root.GetTransform());
        if (c.overlay) {
            auto& overlay = root.AddComponent<WorldOverlay>();
            overlay.SetSortingOrder(c.order);
            overlay.SetEnabled(c.enabled);
        }
        e.RunFrame();
        FramePixels frame = Renderer::Current().GrabFrame();
        EXPECT_EQ(PixelAt(frame, {0, 0}), c.redShows ? Rgb(255, 0, 0) : Rgb(0, 0, 255));
        EXPECT_EQ(PixelAt(frame, {3, 3}), Rgb(0, 0, 255));
    }
}

TEST(WorldOverlayTest, KeepsTheWorldsSortingWithinAndLeavesTheRestInTheWorld) {
    Engine e;
    MakeStage();
    auto& root = GameObject::Create("CutScene");
    root.AddComponent<WorldOverlay>().SetSortingOrder(5);
    auto& back = AddSprite("Back", WhiteSprite(), {0, 0}, kRed, &root.GetTransform());
    back.sortingOrder = 3;
    AddSprite("Front", WhiteSprite(), {0.5f, 0}, kGreen, &root.GetTransform()).sortingOrder = 1;
    // A world sprite of a far higher order still draws under the overlay.
    AddSprite("World", WhiteSprite(), {-0.5f, 0}, kBlue).sortingOrder = 1000;
    e.RunFrame();
    FramePixels frame = Renderer::Current().GrabFrame();
    EXPECT_EQ(PixelAt(frame, {0.25f, 0}), Rgb(255, 0, 0));   // order 3 over order 1
    EXPECT_EQ(PixelAt(frame, {-0.25f, 0}), Rgb(255, 0, 0));  // the overlay over the world
    EXPECT_EQ(PixelAt(frame, {-0.75f, 0}), Rgb(0, 0, 255));

    // Deactivated, its pictures are gone from both passes; active again, they are back on top.
    root.SetActive(false);
    e.RunFrame();
    EXPECT_EQ(PixelAt(Renderer::Current().GrabFrame(), {-0.25f, 0}), Rgb(0, 0, 255));
    root.SetActive(true);
    e.RunFrame();
    EXPECT_EQ(PixelAt(Renderer::Current().GrabFrame(), {-0.25f, 0}), Rgb(255, 0, 0));
}

// Over a full-screen picture that spares the frame's clear, what the overlay drew the frame before
// is painted over again: a moving picture leaves no trail.
TEST(WorldOverlayTest, WhatItDrawsOverAFullScreenPictureLeavesNoTrail) {
    Engine e;
    MakeStage();
    auto picture = std::make_shared<engine::Texture2D>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) picture->SetPixel(x, y, kBlue);
    picture->Apply();
    auto& canvas = ui_test::MakeCanvas("Canvas", 10);
    ui_test::MakeElement("Back", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
        .AddComponent<engine::Image>()
        .texture = picture;
    // Something small drawn over the picture as well, so the picture is not simply repainted whole.
    ui_test::MakeImage("Badge", canvas, {0, 40}, {10, 10}, kGreen);
    auto& root = GameObject::Create("CutScene");
    root.AddComponent<WorldOverlay>().SetSortingOrder(15);
    auto& box = AddSprite("Box", WhiteSprite(), {-3, 0}, kRed, &root.GetTransform());
    e.RunFrame();
    ASSERT_EQ(PixelAt(Renderer::Current().GrabFrame(), {-3, 0}), Rgb(255, 0, 0));
    box.GetTransform().SetLocalPosition({3, 0, 0});
    e.RunFrame();
    FramePixels frame = Renderer::Current().GrabFrame();
    EXPECT_EQ(PixelAt(frame, {3, 0}), Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(frame, {-3, 0}), Rgb(0, 0, 255));
    root.SetActive(false);
    e.RunFrame();
    EXPECT_EQ(PixelAt(Renderer::Current().GrabFrame(), {3, 0}), Rgb(0, 0, 255));
}

}  // namespace
