/*
 * Feeds JSON shape documents to Sprites and checks the pixels, sizes and errors that come out.
 * Most tests go through Sprites::FromJson, which needs no Engine here, and sample the resulting
 * texture with pixels counted from the bottom left. The loading tests use Sprites::Load instead
 * and start an Engine first, since paths are resolved against its assets folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Sprites.h"

using engine::Color;
using engine::Engine;
using engine::Sprites;
using nlohmann::json;

namespace {

// Hands back only the texture; its shared pointer keeps it alive after the temporary sprite is
// gone.
std::shared_ptr<engine::Texture2D> Paint(const char* text) {
    return Sprites::FromJson(json::parse(text), "test")->Texture();
}

// Colours are stored in steps of 1/255, about 0.004, so the default tolerance allows some five
// steps of rounding.
void ExpectColor(Color got, Color want, float tolerance = 0.02f) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
    EXPECT_NEAR(got.a, want.a, tolerance);
}

TEST(SpriteShapesTest, EachShapeFillsItsInsideOnly) {
    // Pixels are judged by their centres. For the circle, (13, 12) has its centre at (13.5, 12.5),
    // 4.3 from the middle and within radius 6, while (15, 15) lies 7.8 away. For the triangle, (5,
    // 5) gives 5.5/40 + 5.5/20 = 0.41, below 1 and so inside.
    struct Case {
        const char* shape;
        int inX, inY, outX, outY;  // a pixel inside and one outside (y from the bottom)
    };
    // All on a 40 x 20 canvas.
    const Case cases[] = {
        {R"({"type": "rect", "x": 10, "y": 5, "width": 10, "height": 10})", 10, 5, 9, 5},
        {R"({"type": "roundedRect", "radius": 8})", 20, 0, 0, 0},  // corner cut away
        {R"({"type": "circle", "center": [10, 10], "radius": 6})", 13, 12, 15, 15},
        {R"({"type": "ellipse"})", 1, 10, 3, 2},  // wide: reaches the sides
        {R"({"type": "capsule"})", 20, 0, 1, 1},  // round ends
        {R"({"type": "polygon", "points": [[0, 0], [40, 0], [0, 20]]})", 5, 5, 35, 15},  // a right triangle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        std::string doc = std::string(R"({"size": [40, 20], "shapes": [)") + c.shape + "]}";
        json j = json::parse(doc);
        // The fill is added here so that the table holds geometry alone; a shape with neither fill
        // nor outline would be refused.
        j["shapes"][0]["fill"] = "#ff0000";
        auto t = Sprites::FromJson(j, "case")->Texture();
        ExpectColor(t->GetPixel(c.inX, c.inY), {1, 0, 0, 1});
        // A little alpha is tolerated, which leaves room for a softened edge.
        EXPECT_LT(t->GetPixel(c.outX, c.outY).a, 0.05f);
    }
}

TEST(SpriteShapesTest, OutlineLiesInsideTheEdgeAroundTheFill) {
    auto t = Paint(R"({"size": [20, 20], "shapes": [
        {"type": "rect", "fill": "#0000ff", "outline": {"color": "#ffff00", "width": 3}}]})");
    ExpectColor(t->GetPixel(0, 10), {1, 1, 0, 1});
    ExpectColor(t->GetPixel(2, 10), {1, 1, 0, 1});
    // An outline 3 wide takes up columns 0, 1 and 2, so column 3 is the first to show the fill. An
    // outline centred on the edge would end sooner.
    ExpectColor(t->GetPixel(3, 10), {0, 0, 1, 1});
    ExpectColor(t->GetPixel(10, 10), {0, 0, 1, 1});
    // An outline alone leaves the middle clear.
    auto ring = Paint(
        R"({"size": [20, 20], "shapes": [{"type": "circle", "outline": {"color": "#fff", "width": 2}}]})");
    // This pixel's centre is about 9.5 from the middle, within the ring from 8 to 10. Only half
    // opacity is asked for, as the rim may be softened.
    EXPECT_GT(ring->GetPixel(10, 0).a, 0.5f);
    EXPECT_EQ(ring->GetPixel(10, 10).a, 0.0f);
}

TEST(SpriteShapesTest, GradientsBlendBetweenTheirStops) {
    auto linear = Paint(R"({"size": [10, 100], "shapes": [{"type": "rect",
        "fill": {"type": "linear", "from": [0, 0], "to": [0, 100], "stops": [[0, "#000000"], [1, "#ffffff"]]}}]})");
    // Gradients are sampled at pixel centres: row 0 gives 0.5 / 100 = 0.005 and row 99 gives
    // 0.995, so neither end reaches its stop exactly.
    ExpectColor(linear->GetPixel(5, 0), {0.005f, 0.005f, 0.005f, 1});
    ExpectColor(linear->GetPixel(5, 49), {0.495f, 0.495f, 0.495f, 1});
    ExpectColor(linear->GetPixel(5, 99), {0.995f, 0.995f, 0.995f, 1});
    auto radial = Paint(R"({"size": [40, 40], "shapes": [{"type": "rect",
        "fill": {"type": "radial", "center": [20, 20], "radius": 10, "stops": [[0, [1, 0, 0]], [1, [0, 0, 1, 0.5]]]}}]})");
    // The pixel's centre is 0.71 from the gradient's, or 0.07 of the radius: red 0.93, blue 0.07,
    // alpha 1 - 0.07 * 0.5 = 0.96.
    ExpectColor(radial->GetPixel(19, 19), {0.93f, 0, 0.07f, 0.96f}, 0.05f);
    ExpectColor(radial->GetPixel(0, 0), {0, 0, 1, 0.5f});  // past the last stop
}

TEST(SpriteShapesTest, ShapesPaintInOrderOverEachOther) {
    auto t = Paint(R"({"size": [10, 10], "shapes": [
        {"type": "rect", "fill": "#ff0000"},
        {"type": "rect", "x": 5, "fill": "#00ff0080"}]})");
    ExpectColor(t->GetPixel(2, 5), {1, 0, 0, 1});
    // Alpha 0x80 is about one half, so green over opaque red gives half of each and stays opaque.
    // Painted in the opposite order, the red would hide the green. The second rect names no width,
    // yet must reach this pixel.
    ExpectColor(t->GetPixel(7, 5), {0.5f, 0.5f, 0, 1});
}

TEST(SpriteShapesTest, DocumentSetsPixelsPerUnitAndPivot) {
    auto s = Sprites::FromJson(json::parse(R"({"size": [50, 20], "pixelsPerUnit": 25, "pivot": [0, 1],
        "shapes": [{"type": "rect", "fill": "#fff"}]})"),
                               "bar");
    // 50 / 25 = 2 and 20 / 25 = 0.8 world units.
    EXPECT_EQ(s->Size(), engine::Vector2(2, 0.8f));
    EXPECT_EQ(s->Pivot(), engine::Vector2(0, 1));
    EXPECT_EQ(s->name, "bar");
}

TEST(SpriteShapesTest, FaultyDocumentsNameTheirFault) {
    struct Case {
        const char* doc;
        // Text the message must contain. Matching a part leaves the rest of the wording free to
        // change while the faulty field stays named.
        const char* fault;
    };
    const Case cases[] = {
        {R"({"shapes": []})", "'size'"},
        {R"({"size": [0, 10], "shapes": []})", "'size'"},
        {R"({"size": [5000, 10], "shapes": []})", "'size'"},
        {R"({"size": [10, 10]})", "'shapes'"},
        {R"({"size": [10, 10], "shapes": [{"type": "star", "fill": "#fff"}]})", "unknown type 'star'"},
        {R"({"size": [10, 10], "shapes": [{"type": "rect", "fill": "#ggg"}]})", "shapes[0].fill"},
        {R"({"size": [10, 10], "shapes": [{"type": "rect"}]})", "needs a 'fill'"},
        {R"({"size": [10, 10], "shapes": [{"type": "circle", "radius": -1, "fill": "#fff"}]})", "radius"},
        {R"({"size": [10, 10], "shapes": [{"type": "polygon", "points": [[0, 0], [1, 1]], "fill": "#fff"}]})",
         "at least 3"},
        {R"({"size": [10, 10], "shapes": [{"type": "rect", "fill": {"type": "linear", "to": [1, 1]}}]})",
         "shapes[0]"},
        {R"({"size": [10, 10], "pixelsPerUnit": 0, "shapes": []})", "pixelsPerUnit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        try {
            Sprites::FromJson(json::parse(c.doc), "doc");
            // Reached only when FromJson accepted the document. An exception of another type is
            // not caught below and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST(SpriteShapesTest, LoadReadsTheAssetsOncePerEngine) {
    engine::EngineConfig config;
    config.assetsDir = TEST_FIXTURES "/render";
    Engine e(std::move(config));
    auto badge = Sprites::Load("sprites/badge");
    // Comparing shared pointers tests for the same object, not for equal content: the spellings
    // with ".json" and with "./" must lead to the sprite already loaded.
    EXPECT_EQ(Sprites::Load("sprites/badge.json"), badge);
    EXPECT_EQ(Sprites::Load("sprites/./badge"), badge);
    EXPECT_EQ(badge->name, "badge");
    EXPECT_EQ(badge->Size(), engine::Vector2(2, 1));
    EXPECT_EQ(badge->Texture()->filterMode, engine::FilterMode::Point);
}

TEST(SpriteShapesTest, LoadRefusesPathsOutsideTheAssetsAndBadFiles) {
    engine::EngineConfig config;
    config.assetsDir = TEST_FIXTURES "/render";
    Engine e(std::move(config));
    // The first path leads back to the badge that the test above loads, so it must be refused for
    // leaving the assets folder and not because nothing is there.
    for (const char* path : {"../render/sprites/badge", "/etc/passwd", "", "sprites/missing",
                             "sprites/truncated", "sprites/unknown-shape"}) {
        SCOPED_TRACE(path);
        // nlohmann's own parse errors do not derive from std::runtime_error, so one let through
        // unchanged would fail here.
        EXPECT_THROW(Sprites::Load(path), std::runtime_error);
    }
}

TEST(SpriteShapesTest, EverySharedSampleShapeLoads) {
    Engine e;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ENGINE_SOURCE_ASSETS "/sprites")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        EXPECT_NO_THROW(Sprites::Load("sprites/" + entry.path().filename().string()));
        ++count;
    }
    // Without this, a folder holding no JSON files would pass with nothing loaded.
    EXPECT_GT(count, 0);
}

}  // namespace
