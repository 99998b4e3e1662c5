/*
 * Holds the shape rasterizer's fast block painting to its plain pixel-by-pixel painting, byte for
 * byte. A shared helper paints one JSON document both ways into separate buffers and counts the
 * bytes that differ. One test feeds it small scenes written here to hit edge cases, the other the
 * shape files among the sprite assets. Neither knows what a picture should look like: they prove
 * only that the two ways agree.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/ShapeRasterizer.h"

using engine::ShapeRasterizer;
using nlohmann::json;

namespace {

// Painting settles whole blocks of pixels from the distance at their middle; every byte must be
// what painting each pixel on its own gives.
void ExpectBlocksMatchPixelByPixel(const json& doc) {
    // The document must carry a size of two integers, since the buffers are sized from it at four
    // bytes a pixel, rows packed with no padding.
    const int width = doc["size"][0].get<int>(), height = doc["size"][1].get<int>();
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // Both buffers start zeroed, so a pixel that one way paints and the other leaves alone shows
    // up as a difference.
    std::vector<std::uint8_t> blocks(bytes, 0), pixels(bytes, 0);
    ShapeRasterizer::PaintInto(doc, blocks.data(), false);
    // The last argument picks the way: true paints each pixel on its own and serves as the
    // reference.
    ShapeRasterizer::PaintInto(doc, pixels.data(), true);
    // Starting at the buffer's length, past every valid index, lets the first mismatch replace it
    // through min.
    std::size_t differing = 0, first = bytes;
    for (std::size_t i = 0; i < bytes; ++i)
        if (blocks[i] != pixels[i]) {
            ++differing;
            first = std::min(first, i);
        }
    // Turns the byte index back into a place: at width 37, byte 1000 is pixel 250, which is column
    // 28 of row 6. The check is not fatal, so the remaining documents are still compared.
    EXPECT_EQ(differing, 0u) << "first at pixel " << first / 4 % static_cast<std::size_t>(width) << ", row "
                             << first / 4 / static_cast<std::size_t>(width);
}

TEST(ShapeRasterizerTest, BlocksPaintTheSameBytesAsPixelByPixel) {
    // Sizes that are not a whole number of blocks, shapes past the canvas, thin and thick
    // outlines, shapes smaller than a block, concave and crossing polygons, gradients.
    const char* cases[] = {
        R"({"size": [37, 23], "shapes": [{"type": "rect", "x": 3.3, "y": -2, "width": 50, "height": 11.7,
            "fill": "#ff8000c0"}]})",
        R"({"size": [61, 45], "shapes": [{"type": "roundedRect", "radius": 12,
            "fill": "#fdfbf7", "outline": {"color": "#3c3c50", "width": 3}}]})",
        R"({"size": [50, 50], "shapes": [{"type": "circle", "radius": 24.6,
            "fill": "#ffffff40", "outline": {"color": "#ffffffa0", "width": 6}}]})",
        R"({"size": [50, 50], "shapes": [{"type": "circle", "center": [49, 1], "radius": 30,
            "outline": {"color": "#fff", "width": 1.5}}]})",
        R"({"size": [9, 7], "shapes": [{"type": "circle", "center": [4.5, 3.5], "radius": 0.4, "fill": "#0f0"}]})",
        R"({"size": [70, 30], "shapes": [{"type": "capsule", "x": 2, "y": 4, "width": 66, "height": 21,
            "fill": {"type": "linear", "from": [0, 0], "to": [70, 30], "stops": [[0, "#000"], [1, "#fff"]]}}]})",
        R"({"size": [30, 70], "shapes": [{"type": "capsule", "fill": "#123456", "outline": {"width": 20}}]})",
        R"({"size": [64, 40], "shapes": [{"type": "ellipse", "x": 1, "y": 1, "width": 60, "height": 30,
            "fill": "#a0b0c0", "outline": {"color": "#000", "width": 2}}]})",
        R"({"size": [80, 60], "shapes": [{"type": "polygon",
            "points": [[0, 0], [80, 0], [80, 60], [40, 10], [0, 60]], "fill": "#5a4a7c"}]})",
        R"({"size": [60, 60], "shapes": [{"type": "polygon",
            "points": [[5, 5], [55, 55], [55, 5], [5, 55]], "fill": "#f00", "outline": {"color": "#00f", "width": 2}}]})",
        R"({"size": [40, 40], "shapes": [{"type": "polygon",
            "points": [[20, 20], [20, 20], [39.9, 0.1], [39.9, 39.9]], "fill": "#0ff"}]})",
        R"({"size": [40, 40], "shapes": [{"type": "rect",
            "fill": {"type": "radial", "center": [20, 20], "radius": 15, "stops": [[0, [1, 0, 0]], [1, [0, 0, 1, 0.5]]]}},
            {"type": "circle", "radius": 10, "fill": "#00ff0080"},
            {"type": "rect", "x": 10, "y": 10, "width": 20, "height": 3, "fill": "#000", "outline": {"color": "#fff"}}]})",
        R"({"size": [4000, 6], "shapes": [{"type": "polygon",
            "points": [[-3000, -1], [3990.2, 2.5], [-3000, 7]], "fill": "#804020"}]})",
    };
    for (const char* text : cases) {
        // On a failure the trace prints the scene's whole JSON, which is the only name it has.
        SCOPED_TRACE(text);
        ExpectBlocksMatchPixelByPixel(json::parse(text));
    }
}

TEST(ShapeRasterizerTest, EveryShippedShapePaintsTheSameBytesAsPixelByPixel) {
    int count = 0;
    // The macro has to be a string literal, as it is joined to the folder name at compile time. A
    // missing folder throws here and fails the test.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ENGINE_SOURCE_ASSETS "/sprites")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path());
        // A malformed file throws and fails the test, rather than being passed over like one
        // without shapes.
        const json doc = json::parse(in);
        if (!doc.contains("shapes")) continue;  // animation files live beside the art
        ExpectBlocksMatchPixelByPixel(doc);
        ++count;
    }
    // Without this, a folder holding no shape files would let the test pass having compared
    // nothing.
    EXPECT_GT(count, 0);
}

}  // namespace
