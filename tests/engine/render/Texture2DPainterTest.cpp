// Textures painted on first use: the painter runs once, at the first access of any kind, and the
// texture then behaves as one whose pixels were set at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"

using engine::Color;
using engine::Texture2D;

namespace {

// Paints the top-left pixel red (rows are top down) and the rest opaque blue.
std::shared_ptr<Texture2D> Counted(int& runs) {
    return std::make_shared<Texture2D>(4, 3, [&runs](std::uint8_t* rgba) {
        ++runs;
        for (int i = 0; i < 4 * 3; ++i) {
            rgba[i * 4 + 0] = 0;
            rgba[i * 4 + 1] = 0;
            rgba[i * 4 + 2] = 255;
            rgba[i * 4 + 3] = 255;
        }
        rgba[0] = 255;
        rgba[2] = 0;
    });
}

TEST(Texture2DPainterTest, PaintsOnceAtTheFirstAccessOfAnyKind) {
    engine::Engine e;
    struct Access {
        const char* name;
        std::function<void(Texture2D&)> use;
    };
    const Access accesses[] = {
        {"read a pixel", [](Texture2D& t) { EXPECT_FLOAT_EQ(t.GetPixel(0, 2).r, 1.0f); }},
        {"write a pixel", [](Texture2D& t) { t.SetPixel(1, 1, Color{0, 1, 0, 1}); }},
        {"read the bytes", [](Texture2D& t) { EXPECT_EQ(t.PixelsTopDown()[0], 255); }},
        {"check opacity", [](Texture2D& t) { EXPECT_TRUE(t.Opaque()); }},
        {"draw", [](Texture2D& t) { EXPECT_NE(t.Native(), nullptr); }},
    };
    for (const Access& a : accesses) {
        SCOPED_TRACE(a.name);
        int runs = 0;
        auto t = Counted(runs);
        EXPECT_EQ(t->Width(), 4);
        EXPECT_EQ(t->Height(), 3);
        EXPECT_FALSE(t->Painted());
        EXPECT_EQ(runs, 0);
        a.use(*t);
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(t->Painted());
        // Everything after sees the painted pixels and paints nothing more.
        EXPECT_FLOAT_EQ(t->GetPixel(3, 0).b, 1.0f);
        for (const Access& again : accesses) again.use(*t);
        EXPECT_EQ(runs, 1);
    }
}

TEST(Texture2DPainterTest, WritesBeforeTheFirstReadLandOnThePaintedPixels) {
    int runs = 0;
    auto t = Counted(runs);
    t->SetPixel(3, 0, Color{1, 1, 1, 1});
    EXPECT_FLOAT_EQ(t->GetPixel(3, 0).g, 1.0f);  // the write, not overwritten by a later paint
    EXPECT_FLOAT_EQ(t->GetPixel(0, 2).r, 1.0f);  // the painter's pixels around it
    EXPECT_EQ(runs, 1);
}

TEST(Texture2DPainterTest, SizeIsCheckedAtOnce) {
    EXPECT_THROW(Texture2D(0, 3, [](std::uint8_t*) {}), std::invalid_argument);
    EXPECT_THROW(Texture2D(2, -1, [](std::uint8_t*) {}), std::invalid_argument);
}

}  // namespace
