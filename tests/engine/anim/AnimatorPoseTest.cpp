#include <gtest/gtest.h>

#include "engine/anim/AnimationPropertyBinders.h"
#include "engine/core/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/anim/AnimTestSupport.h"

using engine::AnimatedProperty;
using engine::AnimationPropertyBinders;
using engine::Animator;

namespace {

// Stands in for a sprite renderer: the binders write its colour and sprite.
class FakeSprite : public engine::Component {
public:
    engine::Color color;
    std::string sprite;
};

class AnimPose : public anim_test::AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        previousColor_ = AnimationPropertyBinders::Register(
            AnimatedProperty::Color, [](engine::GameObject& g, const engine::AnimatedValue& v) {
                auto* s = g.GetComponent<FakeSprite>();
                if (s) s->color = v.AsColor();
                return s != nullptr;
            });
        previousSprite_ = AnimationPropertyBinders::Register(
            AnimatedProperty::Sprite, [](engine::GameObject& g, const engine::AnimatedValue& v) {
                auto* s = g.GetComponent<FakeSprite>();
                if (s) s->sprite = *v.text;
                return s != nullptr;
            });
    }
    void TearDown() override {
        AnimationPropertyBinders::Register(AnimatedProperty::Color, previousColor_);
        AnimationPropertyBinders::Register(AnimatedProperty::Sprite, previousSprite_);
        AnimTest::TearDown();
    }
    AnimationPropertyBinders::Setter previousColor_, previousSprite_;
};

TEST_F(AnimPose, TracksAtKnownTimes) {
    Animator& a = MakeFigure("pose.controller.json");
    auto& sprite = figure_->AddComponent<FakeSprite>();
    struct Case {
        int frames;  // of 1/64 s since the state began
        float x, y, angle, scaleX, scaleY, alpha;
        bool handActive;
        const char* sprite;
    } cases[] = {
        {16, 2.5f, 5.0f, 22.5f, 1.5f, 2.0f, 0.75f, true, "open"},
        {31, 31 * 10 / 64.0f, 31 * 20 / 64.0f, 31 * 90 / 64.0f, 1 + 31 * 2 / 64.0f, 1 + 31 * 4 / 64.0f,
         1 - 31 / 64.0f, true, "open"},
        {32, 5.0f, 10.0f, 45.0f, 2.0f, 3.0f, 0.5f, false, "closed"},
        {64, 10.0f, 20.0f, 90.0f, 3.0f, 5.0f, 0.0f, false, "closed"},
        {96, 10.0f, 20.0f, 90.0f, 3.0f, 5.0f, 0.0f, false, "closed"},  // not looping: holds the end
    };
    int done = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        E().RunFrames(c.frames - done);
        done = c.frames;
        auto& arm = Part("Arm");
        EXPECT_FLOAT_EQ(arm.LocalPosition().x, c.x);
        EXPECT_FLOAT_EQ(arm.LocalPosition().y, c.y);
        EXPECT_NEAR(arm.LocalEulerAngles().z, c.angle, 1e-3f);
        EXPECT_FLOAT_EQ(arm.LocalScale().x, c.scaleX);
        EXPECT_FLOAT_EQ(arm.LocalScale().y, c.scaleY);
        EXPECT_FLOAT_EQ(sprite.color.a, c.alpha);
        EXPECT_EQ(Part("Arm/Hand").GetGameObject().ActiveSelf(), c.handActive);
        EXPECT_EQ(sprite.sprite, c.sprite);
    }
    EXPECT_EQ(a.CurrentStateName(), "Pose");
}

TEST_F(AnimPose, LoopingStateWrapsToItsStart) {
    Animator& a = MakeFigure("pose.controller.json");
    a.Play("PoseLoop");
    E().RunFrames(64 + 16);
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 1.25f);
    EXPECT_FLOAT_EQ(Part("Arm").LocalPosition().x, 2.5f);
    EXPECT_TRUE(Part("Arm/Hand").GetGameObject().ActiveSelf());
}

TEST_F(AnimPose, HeldPoseWritesNothingAndARotationTurnedByCodeIsPutBackKeepingItsTilt) {
    MakeFigure("pose.controller.json");
    E().RunFrames(70);  // past the end of the clip: the pose holds 90 degrees about z
    engine::Transform& arm = Part("Arm");
    std::uint64_t version = arm.Version();
    E().RunFrames(3);
    EXPECT_EQ(arm.Version(), version);  // unchanged values are not written again
    // Turned about z alone the arm gets the track's rotation; tilted off the plane it keeps its x and
    // y angles, taken from each new tilt.
    const engine::Vector3 turns[] = {{0, 0, 10},   {30, 0, 10}, {30, 0, 40},
                                     {50, 20, 10}, {0, 0, 200}, {0, 0, 90}};
    for (engine::Vector3 turn : turns) {
        SCOPED_TRACE(testing::Message() << turn.x << " " << turn.y << " " << turn.z);
        arm.SetLocalEulerAngles(turn);
        engine::Vector3 e = arm.LocalEulerAngles();
        engine::Quaternion expected = turn.x == 0 && turn.y == 0 ? engine::Quaternion::Euler(0, 0, 90)
                                                                 : engine::Quaternion::Euler(e.x, e.y, 90);
        E().RunFrame();
        EXPECT_TRUE(arm.LocalRotation() == expected.Normalized());
        EXPECT_NEAR(arm.LocalEulerAngles().z, 90.0f, 1e-3f);
        // Put back onto the plane, the arm holds what the track writes: the next frames leave it
        // alone. (Off the plane the angles read back from each new tilt may move by a last bit.)
        if (turn.x == 0 && turn.y == 0) {
            version = arm.Version();
            E().RunFrames(2);
            EXPECT_EQ(arm.Version(), version);
        }
    }
}

TEST_F(AnimPose, MissingObjectOrComponentIsWarnedAboutOnceAndTheRestStillPlays) {
    engine::LogCapture log;
    MakeFigure("pose.controller.json");  // no FakeSprite on the figure
    E().RunFrames(16);
    EXPECT_FLOAT_EQ(Part("Arm").LocalPosition().x, 2.5f);
    EXPECT_EQ(log.Count("no object \"Missing/Thing\" under 'Figure'"), 1);
    EXPECT_EQ(log.Count("'Figure' has no component for \"color\""), 1);
    EXPECT_EQ(log.Count("'Figure' has no component for \"sprite\""), 1);
}

TEST_F(AnimPose, BuiltInBindersWriteASpriteRenderer) {
    AnimationPropertyBinders::Register(AnimatedProperty::Color, previousColor_);
    AnimationPropertyBinders::Register(AnimatedProperty::Sprite, previousSprite_);
    engine::LogCapture log;
    MakeFigure("pose.controller.json");
    auto& renderer = figure_->AddComponent<engine::SpriteRenderer>();
    E().RunFrames(16);
    EXPECT_EQ(renderer.GetColor(), (engine::Color{0.75f, 0.75f, 0.75f, 0.75f}));
    // The clip's sprite names are no sprite assets here: reported once, naming the sprite.
    E().RunFrames(32);
    EXPECT_EQ(log.Count("sprite track on 'Figure'"), 2);
    EXPECT_EQ(log.Count("sprite track on 'Figure': sprite \"open\""), 1);
    EXPECT_EQ(log.Count("sprite track on 'Figure': sprite \"closed\""), 1);
}

TEST_F(AnimPose, ColourAndSpriteTracksWithoutABinderAreWarnedAbout) {
    AnimationPropertyBinders::Register(AnimatedProperty::Color, nullptr);
    engine::LogCapture log;
    MakeFigure("pose.controller.json");
    E().RunFrames(4);
    EXPECT_EQ(log.Count("no binder for \"color\" tracks"), 1);
    EXPECT_EQ(log.Count("no binder for \"sprite\" tracks"), 0);
}

}  // namespace
