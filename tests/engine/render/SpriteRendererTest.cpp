/*
 * Checks which material a sprite renderer reads and writes, where its picture lies in the world,
 * and when a texture's pixels are painted, uploaded and shown. The material and geometry tests
 * inspect objects directly and never run a frame. The drawing tests start an Engine, call
 * MakeStage, add a sprite, run a frame and then read pixels or counters back through
 * Renderer::Current(). That order matters, because the later steps work on whatever engine and
 * stage are current.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/Material.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace rendertest;
using engine::Engine;
using engine::Material;
using engine::Rect;
using engine::Renderer;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Texture2D;

namespace {

// Compares with a small tolerance because the bounds come from float products: 0.5 * 0.55 need not
// equal 0.275 to the last bit, so an exact comparison could fail on a correct result.
void ExpectRect(Rect got, Rect want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.width, want.width, 1e-4);
    EXPECT_NEAR(got.height, want.height, 1e-4);
}

TEST(SpriteMaterialTest, GetMaterialCopiesOnceAndSharedMaterialNever) {
    Engine e;
    auto shared = std::make_shared<Material>("Skin");
    shared->SetInt("_StencilComp", 3);
    auto& a = AddSprite("A", WhiteSprite(), {0, 0});
    auto& b = AddSprite("B", WhiteSprite(), {0, 0});
    a.sharedMaterial = shared;
    b.sharedMaterial = shared;

    // The first call makes a's private copy and puts it in place of the shared one, which is why
    // a.SharedMaterial() returns the copy from here on while b still holds the original.
    auto own = a.GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->GetInt("_StencilComp"), 3);  // a copy of every property
    EXPECT_EQ(a.GetMaterial(), own);            // copied once only
    EXPECT_EQ(a.SharedMaterial(), own);
    own->SetColor({1, 0, 0, 1});
    own->SetTextureOffset("_MainTex", {0.5f, 0});
    EXPECT_EQ(shared->GetColor(), Color::White());
    EXPECT_EQ(b.SharedMaterial(), shared);

    // Changing the shared material reaches every renderer still sharing it.
    b.SharedMaterial()->SetFloat("_Glow", 2);
    EXPECT_EQ(shared->GetFloat("_Glow"), 2);
    // The copy was taken before _Glow was written to the shared material, so it has no such
    // property and reads the default of 0.
    EXPECT_EQ(own->GetFloat("_Glow"), 0);

    // A new shared material replaces the copy; the next GetMaterial copies that one.
    auto other = std::make_shared<Material>("Other");
    a.SetSharedMaterial(other);
    // Both checks are needed: the first shows that the new material was copied rather than handed
    // out, the second that the earlier copy was dropped and not reused.
    EXPECT_NE(a.GetMaterial(), other);
    EXPECT_NE(a.GetMaterial(), own);
}

TEST(SpriteMaterialTest, RenderersStartOnTheDefaultMaterial) {
    Engine e;
    auto& a = AddSprite("A", WhiteSprite(), {0, 0});
    auto& b = AddSprite("B", WhiteSprite(), {0, 0});
    EXPECT_EQ(a.SharedMaterial(), Material::DefaultSprite());
    // The default material is shared by both renderers, so this write must land on a copy. If
    // GetMaterial handed out the default itself, b would turn black too.
    a.GetMaterial()->SetColor({0, 0, 0, 1});
    EXPECT_EQ(b.SharedMaterial()->GetColor(), Color::White());
}

TEST(SpriteMaterialTest, NamedPropertiesReadTheirDefaultsWhenAbsent) {
    Material m;
    EXPECT_EQ(m.GetInt("_X"), 0);
    EXPECT_EQ(m.GetFloat("_X"), 0);
    EXPECT_EQ(m.GetColor("_X"), Color::White());
    EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(1, 1));
    EXPECT_FALSE(m.HasProperty("_X"));
    // "_Color" is the property behind the nameless GetColor, just as "_MainTex" is the one behind
    // MainTextureOffset.
    m.SetColor("_Color", {0, 1, 0, 1});
    EXPECT_EQ(m.GetColor(), Color(0, 1, 0, 1));
    m.SetTextureOffset("_MainTex", {0.25f, 2});
    EXPECT_EQ(m.MainTextureOffset(), Vector2(0.25f, 2));
    // Setting only the offset creates the whole texture entry, and its scale must still read (1,
    // 1); a scale left at zero would collapse the picture's coordinates.
    m.SetTextureOffset("_Detail", {1, 1});
    EXPECT_TRUE(m.HasProperty("_Detail"));
    EXPECT_EQ(m.GetTextureScale("_Detail"), Vector2(1, 1));
}

TEST(SpriteRendererTest, DrawnSizeAndBoundsFollowPivotScaleAndFlip) {
    Engine e;
    auto texture = std::make_shared<Texture2D>(64, 32);
    // A whole texture, pivot at the bottom-left quarter point, 32 pixels per unit: 2 x 1 units.
    auto& r = AddSprite("S", Sprite::Create(texture, {0, 0, 64, 32}, {0.25f, 0.5f}, 32), {10, 0});
    EXPECT_EQ(r.DrawnSize(), Vector2(2, 1));
    // The pivot sits at the local origin, so the left edge is -0.25 * 2 = -0.5 and the bottom edge
    // is -0.5 * 1 = -0.5.
    ExpectRect(r.LocalBounds(), {-0.5f, -0.5f, 2, 1});
    r.GetTransform().SetLocalScale({0.55f, 0.55f, 0.55f});
    // World bounds scale the local ones first and then add the position: x = 10 - 0.5 * 0.55 =
    // 9.725, width = 2 * 0.55 = 1.1.
    ExpectRect(r.Bounds(), {10 - 0.275f, -0.275f, 1.1f, 0.55f});
    r.flipX = true;
    // The flip mirrors about the pivot, not about the picture's middle: the span -0.5 to 1.5
    // becomes -1.5 to 0.5, so the bounds move although the size stays.
    ExpectRect(r.LocalBounds(), {-1.5f, -0.5f, 2, 1});
    r.drawMode = engine::SpriteDrawMode::Tiled;
    r.SetDrawnSize({4.2f, 1});
    EXPECT_EQ(r.DrawnSize(), Vector2(4.2f, 1));
    // In Simple mode the size comes from the sprite, so with no sprite it is zero; the size set
    // for Tiled must not linger.
    r.SetSprite(nullptr);
    r.drawMode = engine::SpriteDrawMode::Simple;
    EXPECT_EQ(r.DrawnSize(), Vector2(0, 0));
}

// A frame drawn only when asked (headless, as for a capture) paints art painted on first use only
// for sprites the camera sees: one wholly off the output is neither painted nor drawn, one partly
// in view is both, and an unseen one is painted once it comes into view. Frames drawn one after
// another paint every sprite's art at the first, so that play never paints.
TEST(SpriteRendererTest, AFrameDrawnWhenAskedPaintsOnlySpritesInView) {
    struct Case {
        const char* name;
        Vector2 at;       // the centre of a sprite one unit square; the view is 16 x 9 units
        bool inView;
        Vector2 shows;    // a point in view it covers, when in view
    };
    // The view reaches 8 units sideways and 4.5 up or down, and the sprite 0.5 from its centre. At
    // x = 8.2 it spans 7.7 to 8.7, so 7.8 is covered and visible; at x = 8.7 it starts at 8.2,
    // wholly outside.
    const Case cases[] = {
        {"in the middle", {0, 0}, true, {0, 0}},
        {"across the right edge", {8.2f, 0}, true, {7.8f, 0}},
        {"across the top edge", {-3, 4.8f}, true, {-3, 4.4f}},
        {"two pixels past the right edge", {8.7f, 0}, false, {}},
        {"below", {0, -6}, false, {}},
        {"off a corner", {-10, 6}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        MakeStage();
        int paints = 0;
        auto texture = std::make_shared<Texture2D>(4, 4, [&paints](std::uint8_t* rgba) {
            ++paints;
            for (int i = 0; i < 16; ++i) {
                rgba[i * 4 + 0] = 255;
                rgba[i * 4 + 1] = rgba[i * 4 + 2] = 0;
                rgba[i * 4 + 3] = 255;
            }
        });
        texture->filterMode = engine::FilterMode::Point;
        auto& sprite = AddSprite("Art", Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4), c.at);
        e.RunFrame();
        const FramePixels frame = Renderer::Current().GrabFrame();
        // Counted after GrabFrame, so painting done by either the frame or the grab is included.
        EXPECT_EQ(paints, c.inView ? 1 : 0);
        if (c.inView) {
            EXPECT_EQ(PixelAt(frame, c.shows), Rgb(255, 0, 0));
            continue;
        }
        // ASSERT ends the test at the first wrong pixel, which avoids one failure message for each
        // pixel of the frame.
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) ASSERT_EQ(frame.At(x, y), Rgb(0, 0, 0)) << x << "," << y;
        // Brought into view, it is painted and drawn.
        sprite.GetTransform().SetLocalPosition({1, 1, 0});
        e.RunFrame();
        EXPECT_EQ(PixelAt(Renderer::Current().GrabFrame(), {1, 1}), Rgb(255, 0, 0));
        // The count was 0 before the move, so this one paint belongs to the frame in which the
        // sprite came into view.
        EXPECT_EQ(paints, 1);
    }
}

TEST(SpriteRendererTest, FramesDrawnOneAfterAnotherPaintUnseenArtAtTheFirst) {
    Engine e;
    MakeStage();
    // This is the switch that sets this test apart from the one above: frames now follow one
    // another, so art out of view is painted too.
    Renderer::Current().SetDrawEveryFrame(true);
    int paints = 0;
    auto texture = std::make_shared<Texture2D>(4, 4, [&paints](std::uint8_t* rgba) {
        ++paints;
        for (int i = 0; i < 16; ++i) rgba[i * 4 + 3] = 255;
    });
    AddSprite("Unseen", Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4), {30, 0});
    const long long drawn = Renderer::Current().FramesDrawn();
    e.RunFrame();
    // Proves that RunFrame really drew exactly one frame; otherwise the paint count below would
    // say nothing about when painting happens. The counter is compared with its earlier value, so
    // its starting point does not matter.
    ASSERT_EQ(Renderer::Current().FramesDrawn(), drawn + 1);
    EXPECT_EQ(paints, 1);
}

TEST(SpriteTest, CreateFromAWholeTextureWithPivotAndPixelsPerUnit) {
    auto texture = std::make_shared<Texture2D>(128, 64);
    texture->name = "Icon";
    auto s = Sprite::Create(texture, {0, 0, 128, 64}, {0.5f, 0.5f}, 128);
    EXPECT_EQ(s->Size(), Vector2(1, 0.5f));  // one world unit wide
    ExpectRect(s->Bounds(), {-0.5f, -0.25f, 1, 0.5f});
    // Create takes the sprite's name from its texture.
    EXPECT_EQ(s->name, "Icon");
}

TEST(SpriteTest, CreateRejectsWhatCannotBeDrawn) {
    auto texture = std::make_shared<Texture2D>(16, 16);
    struct Case {
        const char* what;
        std::shared_ptr<Texture2D> texture;
        Rect rect;
        float ppu;
    };
    // The edge case overshoots by a single pixel: 8 + 9 = 17 on a texture 16 wide. Sizes of zero
    // must be refused as well, since pixels per unit is a divisor.
    const Case cases[] = {{"no texture", nullptr, {0, 0, 1, 1}, 100},
                          {"empty rect", texture, {0, 0, 0, 16}, 100},
                          {"past the edge", texture, {8, 0, 9, 16}, 100},
                          {"negative origin", texture, {-1, 0, 4, 4}, 100},
                          {"zero pixels per unit", texture, {0, 0, 16, 16}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(Sprite::Create(c.texture, c.rect, {0.5f, 0.5f}, c.ppu), std::invalid_argument);
    }
}

TEST(SpriteTest, TexturePixelsCountFromTheBottomLeft) {
    Texture2D t(2, 2);
    std::vector<Color> rows{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};  // bottom row first
    t.SetPixels(rows);
    EXPECT_EQ(t.GetPixel(0, 0), Color(1, 0, 0, 1));
    // SetPixels fills row by row from the bottom, so (0, 1) is entry 1 * 2 + 0 = 2, the blue one.
    // It is also the first pixel of the top-down bytes, hence red 0 and blue 255 below.
    EXPECT_EQ(t.GetPixel(0, 1), Color(0, 0, 1, 1));
    // The raw bytes run top-down, as image files do.
    EXPECT_EQ(t.PixelsTopDown()[0], 0);
    EXPECT_EQ(t.PixelsTopDown()[2], 255);
    // Reading outside the texture gives a clear colour instead of throwing or repeating the edge.
    EXPECT_EQ(t.GetPixel(5, 0), Color::Clear());
    EXPECT_EQ(t.GetPixels(), rows);
    // One colour for four pixels: the list must match the texture's size.
    EXPECT_THROW(t.SetPixels({Color::White()}), std::invalid_argument);
    EXPECT_THROW(Texture2D(0, 4), std::invalid_argument);
}

TEST(SpriteTest, AppliedPixelChangesReachTheScreen) {
    Engine e;
    MakeStage();
    auto texture = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, {1, 0, 0, 1});
    texture->Apply();
    AddSprite("Live", Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4), {0, 0});
    e.RunFrame();
    EXPECT_EQ(PixelAt(Renderer::Current().GrabFrame(), {0, 0}), Rgb(255, 0, 0));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, {0, 0, 1, 1});
    // The first frame has already drawn the red pixels, so a texture uploaded once and then kept
    // would still show red after this.
    texture->Apply();
    e.RunFrame();
    EXPECT_EQ(PixelAt(Renderer::Current().GrabFrame(), {0, 0}), Rgb(0, 0, 255));
}

TEST(SpriteTest, TextureKeptAcrossEnginesUploadsAgainForTheNewRenderer) {
    // A texture that outlives its engine must not hand the next renderer the old, freed texture.
    auto texture = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, {0, 1, 0, 1});
    texture->Apply();
    // The inner block ends the first engine while the texture lives on. Renderers are told apart
    // by Generation and not by the native pointer, because a new native texture may be given the
    // freed one's address.
    std::uint64_t first = 0;
    SDL_Texture* firstNative = nullptr;
    {
        Engine e;
        MakeStage();
        AddSprite("Kept", Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4), {0, 0});
        e.RunFrame();
        first = Renderer::Current().Generation();
        firstNative = texture->Native();
        ASSERT_NE(firstNative, nullptr);
    }
    Engine e;
    MakeStage();
    EXPECT_NE(Renderer::Current().Generation(), first);
    AddSprite("Kept", Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4), {0, 0});
    e.RunFrame();
    EXPECT_EQ(PixelAt(Renderer::Current().GrabFrame(), {0, 0}), Rgb(0, 255, 0));
}

}  // namespace
