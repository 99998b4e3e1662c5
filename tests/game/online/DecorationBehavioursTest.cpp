/*
 * Tests the small decorative behaviours one at a time: shaking icons, spinning and bobbing
 * objects, scrolling and cut-out images, canvas matching, the frame rate display and the parabola
 * helper. Private fields are filled through the type registry as scene data would fill them, with
 * named references resolved by a small lookup, so the types must be registered first. Timed
 * behaviours are then advanced by whole frames at 60 to the second and compared with angles or
 * positions worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <typeindex>

#include "app/GameRegistration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldIO.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/decorations/BackgroundScroller.h"
#include "game/foundation/decorations/CutoutImageMask.h"
#include "game/foundation/decorations/FpsCounter.h"
#include "game/foundation/decorations/IconShake.h"
#include "game/foundation/decorations/MathParabola.h"
#include "game/foundation/decorations/Rotator.h"
#include "game/foundation/decorations/ScaleScreenController.h"
#include "game/foundation/decorations/SmoothWave.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Scene data's view of a test's objects: {"ref": "name"} names one of them.
class Named final : public engine::ReferenceResolver {
public:
    // The pointers are borrowed: the test keeps the objects alive while a lookup may still return
    // them. An unknown id gives null.
    std::map<std::string, engine::Object*> objects;
    engine::Object* FindId(const std::string& id) const override {
        auto it = objects.find(id);
        return it == objects.end() ? nullptr : it->second;
    }
    engine::GameObject* FindPath(std::string_view) const override { return nullptr; }
};

// Sets registered (private) fields the way scene data does.
template <class T>
void SetFields(T& component, const engine::Json& fields, const Named& named = {}) {
    const auto* type = engine::TypeRegistry::Instance().Find(std::type_index(typeid(T)));
    // A failed assertion leaves only this helper and not the test that called it, which would go
    // on with the fields unset.
    ASSERT_NE(type, nullptr);
    // The context holds the address of named, which may be the default temporary. That lives until
    // the call ends, so the context must not be kept beyond it.
    engine::ReadContext ctx{{"test", "", "", ""}, &named, nullptr};
    engine::ReadFields(*type, &component, fields, ctx);
}

class Decorations : public ::testing::Test {
protected:
    void SetUp() override { game::RegisterGameTypes(); }
    // Maps an angle from the 0 to 360 range to -180 to 180, so 340 reads as -20 and can be
    // compared around zero.
    float ZAngle(GameObject& g) {
        float z = g.GetTransform().LocalEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    engine::Engine engine;
};

// Counts wobble starts: the icon leaving its rest angle after resting.
int Wobbles(engine::Engine& engine, GameObject& icon, float restZ, double seconds) {
    int starts = 0;
    bool moving = false;
    // Rounding guards against a product such as 2.6 * 60 landing just under a whole number and
    // losing a frame.
    const long long frames = std::llround(seconds * 60);
    for (long long i = 0; i < frames; ++i) {
        engine.RunFrame();
        float z = icon.GetTransform().LocalEulerAngles().z;
        if (z > 180) z -= 360;
        const bool now = std::fabs(z - restZ) > 1e-3f;
        if (now && !moving) ++starts;
        moving = now;
    }
    return starts;
}

TEST_F(Decorations, TheWobbleRepeatsItsLoopCount) {
    struct Case {
        int loop;
        int wobbles;
    };
    // A loop of 0 plays nothing, 3 plays three times, and -1 goes on without end, which within 10
    // s at one start every 2 s makes five.
    for (const auto& c : {Case{0, 0}, Case{3, 3}, Case{-1, 5}}) {
        SCOPED_TRACE(c.loop);
        GameObject& icon = GameObject::Create("Icon");
        icon.GetTransform().SetLocalEulerAngles({0, 0, 15});
        auto& shake = icon.AddComponent<Lumeno::IconShake>();
        SetFields(shake, {{"shake", {0, 0, 9}}, {"loop", c.loop}, {"autoPlay", false}});
        shake.PlayShake();
        EXPECT_EQ(Wobbles(engine, icon, 15, 10.0), c.wobbles);  // one start every 2 s: 0, 2, 4, 6, 8
        EXPECT_NEAR(ZAngle(icon), 15.0f, 1e-3f);                 // back at rest exactly
        engine::Object::Destroy(icon);
        // Lets the destruction take effect before the next case creates its own icon.
        engine.RunFrame();
    }
}

TEST_F(Decorations, PlayingAgainRestartsTheLoopWithItsStartDelay) {
    GameObject& icon = GameObject::Create("Icon");
    auto& shake = icon.AddComponent<Lumeno::IconShake>();
    // Wobbles would start at 1, 4, 7, ... seconds.
    SetFields(shake, {{"shake", {0, 0, 9}}, {"loop", -1}, {"startDelay", 1.0}, {"delay", 3.0}});
    shake.PlayShake();
    EXPECT_EQ(Wobbles(engine, icon, 0, 0.9), 0);   // the start delay
    EXPECT_EQ(Wobbles(engine, icon, 0, 2.6), 1);   // up to 3.5 s: the first wobble (1 to 2.5)
    // The replay moves the next start from 4 s to 1 s after the call, which is 4.5 s. The 0.9 s
    // that follow run to 4.4 s and would catch a start left over at 4, and the further 0.3 s run
    // to 4.7 s and must catch the new one.
    shake.PlayShake();                              // at 3.5 s: the next begins 1 s later, not at 4
    EXPECT_EQ(Wobbles(engine, icon, 0, 0.9), 0);
    EXPECT_EQ(Wobbles(engine, icon, 0, 0.3), 1);
}

TEST_F(Decorations, TheWobbleSwingsEachAxisAroundItsOwnRestAngle) {
    GameObject& icon = GameObject::Create("Icon");
    icon.GetTransform().SetLocalEulerAngles({0, 0, -20});
    auto& shake = icon.AddComponent<Lumeno::IconShake>();
    SetFields(shake, {{"shake", {0, 0, 12}}, {"loop", 1}, {"maxSin", 30.0}});
    shake.PlayShake();
    // Each value starts on the wrong side of -20, so the checks below pass only if the icon really
    // swings both ways.
    float low = 0, high = -40;
    for (int i = 0; i < 60; ++i) {
        engine.RunFrame();
        low = std::min(low, ZAngle(icon));
        high = std::max(high, ZAngle(icon));
    }
    EXPECT_LT(low, -40.0f);  // swung below and above -20 by most of 30 degrees
    EXPECT_GT(high, 0.0f);
    // The swing may reach 30 degrees either side of -20, so the limits are -50 and 10, with 0.01
    // allowed for rounding.
    EXPECT_GE(low, -50.01f);
    EXPECT_LE(high, 10.01f);
    engine.RunFrames(60);
    EXPECT_NEAR(ZAngle(icon), -20.0f, 1e-3f);
}

TEST_F(Decorations, TheRotatorTurnsOnceEveryTwoSeconds) {
    GameObject& g = GameObject::Create("Spinner");
    g.AddComponent<Lumeno::Rotator>();
    // One turn in 2 s is 3 degrees a frame. The first frame only starts the spin, so 31 frames
    // give 30 * 3 = 90, 60 more give 270, and 45 more give 405, which is 45 in the second turn.
    engine.RunFrames(31);  // the spin starts in the first frame; 0.5 s later
    EXPECT_NEAR(g.GetTransform().LocalEulerAngles().z, 90.0f, 0.01f);
    engine.RunFrames(60);  // 1.5 s
    EXPECT_NEAR(g.GetTransform().LocalEulerAngles().z, 270.0f, 0.01f);
    engine.RunFrames(45);  // 2.25 s: the second turn restarts from 0
    EXPECT_NEAR(g.GetTransform().LocalEulerAngles().z, 45.0f, 0.01f);
    // Destroying the spinner kills its endless tween: a tween left behind would still count.
    const engine::Object& spun = g.GetTransform();
    engine::Object::Destroy(g);
    engine.RunFrame();
    EXPECT_EQ(engine::Tweens::Kill(spun), 0);
}

TEST_F(Decorations, WaveLayersStartAtTheirOwnHeightAndPeakInTurn) {
    struct Case {
        int layer;
        float startY;    // offset 2 around 10
        float yAtHalf;   // at 0.5 s
    };
    // The phase is layer / (maxLayer - 1), so layers 0, 2 and 4 of five have 0, 0.5 and 1. The
    // start height runs from 8 to 12 with it, as 10 - 2 + 4 * phase.
    for (const auto& c : {Case{0, 8, -1}, Case{2, 10, 12}, Case{4, 12, 12}}) {
        SCOPED_TRACE(c.layer);
        GameObject& g = GameObject::Create("Wave");
        g.GetTransform().SetPosition({3, 10, 0});
        auto& wave = g.AddComponent<Lumeno::SmoothWave>();
        SetFields(wave, {{"offset", 2.0}, {"timeWave", 1.0}, {"maxLayer", 5}, {"waveLayer", c.layer}});
        engine.RunFrame();  // the first frame places it and starts the bob
        EXPECT_FLOAT_EQ(wave.CurrentY(), 10.0f);
        EXPECT_FLOAT_EQ(wave.Phase(), static_cast<float>(c.layer) / 4.0f);
        // Layer 0 has phase 0, so its first rise takes no time and it already stands at the top,
        // 12, after the first frame. Its startY of 8 is therefore not compared.
        if (c.layer == 0) {
            EXPECT_FLOAT_EQ(g.GetTransform().Position().y, 12.0f);  // a first stroke of no length
        } else {
            EXPECT_NEAR(g.GetTransform().Position().y, c.startY, 1e-4f);
        }
        engine.RunFrames(30);
        // The -1 in the table marks a case without an exact height; for it, only having left the
        // top is checked.
        if (c.yAtHalf > 0) {
            EXPECT_NEAR(g.GetTransform().Position().y, c.yAtHalf, 1e-3f);
        } else {
            EXPECT_LT(g.GetTransform().Position().y, 12.0f);  // layer 0 is on its way down
        }
        EXPECT_FLOAT_EQ(g.GetTransform().Position().x, 3.0f);
        // Three more seconds cover further strokes, and the height has to stay within 2 of the
        // centre at 10, apart from rounding.
        engine.RunFrames(180);
        EXPECT_GE(g.GetTransform().Position().y, 7.999f);
        EXPECT_LE(g.GetTransform().Position().y, 12.001f);
        engine::Object::Destroy(g);
        engine.RunFrame();
    }
}

TEST_F(Decorations, AWaveOfOneLayerIsRefusedWithoutDividingByZero) {
    GameObject& g = GameObject::Create("Wave");
    auto& wave = g.AddComponent<Lumeno::SmoothWave>();
    // The phase divides by maxLayer - 1, which is 0 here. The behaviour must warn and leave the
    // position finite.
    SetFields(wave, {{"maxLayer", 1}, {"waveLayer", 0}});
    engine::LogCapture log;
    engine.RunFrames(10);
    EXPECT_TRUE(log.Contains("needs maxLayer of at least 2", engine::LogLevel::Warning));
    EXPECT_TRUE(std::isfinite(g.GetTransform().Position().y));
}

TEST_F(Decorations, TheScrollerMovesTheTextureOnGameTime) {
    GameObject& g = GameObject::Create("Back");
    g.AddComponent<engine::RectTransform>();
    auto& image = g.AddComponent<engine::RawImage>();
    // The width of 2 differs from the usual 1, so the later check shows that scrolling changes the
    // offset and keeps the size.
    image.SetUvRect({0, 0, 2, 1});
    auto& scroller = g.AddComponent<BackgroundScroller>();
    SetFields(scroller, {{"_x", 0.5}, {"_y", -0.25}});
    engine.RunFrames(60);  // no image: nothing to move, nothing fails
    Named named;
    named.objects["back"] = &image;
    SetFields(scroller, {{"_img", {{"ref", "back"}}}}, named);
    engine.RunFrames(60);
    // One second at 0.5 per second gives 0.5. The 60 frames run before the image was assigned must
    // not have been saved up, or this would be 1.
    EXPECT_NEAR(image.UvRect().x, 0.5f, 1e-4f);
    EXPECT_NEAR(image.UvRect().y, -0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(image.UvRect().width, 2.0f);
    EXPECT_FLOAT_EQ(image.UvRect().height, 1.0f);
    // At time scale 0 the frames still run but game time stands still, so the offset must not
    // move.
    engine::Time::SetTimeScale(0);
    engine.RunFrames(60);
    EXPECT_NEAR(image.UvRect().x, 0.5f, 1e-4f);
}

TEST_F(Decorations, TheCanvasMatchFollowsTheScreenShape) {
    struct Case {
        int width, height;
        float match;
    };
    // Both 16:9 sizes, about 1.78, give 0.5. The wider 2400 by 1080, about 2.22, gives 1, and the
    // narrower 1440 by 1080, about 1.33, gives 0, as does the upright screen.
    for (const auto& c : {Case{1920, 1080, 0.5f}, Case{1280, 720, 0.5f}, Case{2400, 1080, 1.0f}, Case{1440, 1080, 0.0f},
                          Case{1080, 1920, 0.0f}}) {
        SCOPED_TRACE(c.width);
        engine::Renderer::Current().SetOutputSize(c.width, c.height);
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
        // 0.3 is none of the expected results, so a controller that did nothing would fail in each
        // case.
        scaler.SetMatchWidthOrHeight(0.3f);
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<ScaleScreenController>();
        // No frame has run since the controller was added, so the match must be set while it is
        // being added. The output size therefore has to be set before that.
        EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), c.match);
        engine::Object::Destroy(canvas);
        engine.RunFrame();
    }
}

TEST_F(Decorations, TheCutOutImageDrawsWithANotEqualStencilOnAFreshCopy) {
    GameObject& g = GameObject::Create("Hole");
    g.AddComponent<engine::RectTransform>();
    auto& image = g.AddComponent<Lumeno::CutoutImageMask>();
    auto first = image.MaterialForRendering();
    auto second = image.MaterialForRendering();
    EXPECT_EQ(first->GetInt("_StencilComp"), 6);
    // Both materials are still held here, so differing addresses prove two copies and not one
    // address used twice.
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(engine::Image::DefaultMaterial()->GetInt("_StencilComp"), 6);  // the shared one untouched
}

TEST_F(Decorations, TheFrameRateIsTruncatedAndAFrameOfNoLengthShowsNothing) {
    struct Case {
        float seconds;
        const char* text;
    };
    // The rate is 1 / seconds with the fraction cut off: 1 / 0.021 is about 47.6 and shows 47, and
    // 1 / 2 shows 0. Zero and negative lengths give an empty text, which avoids the division.
    for (const auto& c : {Case{0.02f, "FPS: 50"}, Case{0.021f, "FPS: 47"}, Case{0.5f, "FPS: 2"}, Case{2.0f, "FPS: 0"},
                          Case{0.0f, ""}, Case{-1.0f, ""}})
        EXPECT_EQ(FpsCounter::RateText(c.seconds), c.text) << c.seconds;
}

TEST_F(Decorations, TheFrameRateRefreshesOnTheFirstFrameThenOncePerPeriod) {
    GameObject& g = GameObject::Create("Fps");
    g.AddComponent<engine::RectTransform>();
    auto& text = g.AddComponent<engine::Text>();
    auto& fps = g.AddComponent<FpsCounter>();
    Named named;
    named.objects["label"] = &text;
    SetFields(fps, {{"_hudRefreshRate", 1.0}, {"_fpsText", {{"ref", "label"}}}}, named);
    engine::LogCapture log;
    engine.RunFrame();
    EXPECT_EQ(log.Count("Dravelin: FPS: "), 1);
    // Together with the first frame this makes 180 frames. The refreshes fall at about 0, 1 and 2
    // s, so the log holds three.
    engine.RunFrames(60 * 3 - 1);  // 3 s in all
    EXPECT_EQ(log.Count("Dravelin: FPS: "), 3);
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this prefix.
    EXPECT_EQ(text.GetText().rfind("FPS: ", 0), 0u);
    EXPECT_EQ(FpsCounter::Instance.Get(), &fps);
    GameObject& second = GameObject::Create("Fps2");
    second.AddComponent<FpsCounter>();
    engine.RunFrame();
    EXPECT_EQ(FpsCounter::Instance.Get(), &fps);  // a duplicate removes itself
}

TEST(MathParabola, TheArcRisesHeightAboveTheChordsMiddle) {
    const Vector3 a{0, 0, 0}, b{4, 2, 8};
    struct Case {
        float t;
        Vector3 expected;
    };
    // The chord's position is held between a and b, but the arc's height 4 * 3 * (t - t * t) is
    // not. At t = 0.5 it adds 3 to the chord's 1; at 1.5 it is 12 * (1.5 - 2.25) = -9, on top of
    // b's 2; at -0.5 it is -9 again, at a.
    for (const auto& c : {Case{0, {0, 0, 0}}, Case{0.5f, {2, 1 + 3, 4}}, Case{1, {4, 2, 8}}, Case{1.5f, {4, 2 - 9, 8}},
                          Case{-0.5f, {0, -9, 0}}}) {
        const Vector3 p = MathParabola::Parabola(a, b, 3, c.t);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.t;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.t;
        EXPECT_NEAR(p.z, c.expected.z, 1e-5f) << c.t;
    }
    // The two-dimensional form follows the same rule: halfway along a flat chord of length 2, the
    // point is at x 1 and raised by the full height of 1.
    const engine::Vector2 q = MathParabola::Parabola(engine::Vector2{0, 0}, engine::Vector2{2, 0}, 1, 0.5f);
    EXPECT_NEAR(q.x, 1, 1e-6f);
    EXPECT_NEAR(q.y, 1, 1e-6f);
}

}  // namespace
