/*
 * Checks the chain that places the real camera: a virtual camera follows a target with damping, a
 * confiner holds the resulting view inside a polygon, and noise adds a shake. The first tests call
 * the confiner's geometry directly, and the others build a small rig and run frames. Changes to
 * targets, bounds or enabled cameras show on the real camera after the next frame. The rig needs a
 * live Engine, so each of those tests creates one before calling MakeRig.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/CameraNoise.h"
#include "engine/render/ConfinerGeometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/VirtualCamera.h"

using engine::Camera;
using engine::CameraConfiner2D;
using engine::CameraNoise;
using engine::Engine;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::VirtualCamera;

namespace {

// Corners run counter-clockwise from the bottom left.
std::vector<Vector2> Box(float minX, float minY, float maxX, float maxY) {
    return {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
}

TEST(CameraConfinerTest, KeepsTheViewInsideTheBounds) {
    struct Case {
        const char* what;
        std::vector<Vector2> polygon;
        Vector2 center, extents, expected;
    };
    const auto box = Box(-10, -5, 10, 5);
    const std::vector<Vector2> diamond{{0, -10}, {10, 0}, {0, 10}, {-10, 0}};
    // Extents are half sizes, so a view centre must stay that far from the edges: at the right
    // edge 10 - 3 = 7, and at the corner -10 + 3 = -7 and -5 + 2 = -3. Where the view is as large
    // as the bounds or larger on one axis, that axis is centred and the other still moves freely.
    const Case cases[] = {
        {"inside stays", box, {1, 2}, {3, 2}, {1, 2}},
        {"past the right edge", box, {20, 0}, {3, 2}, {7, 0}},
        {"past a corner", box, {-30, -30}, {3, 2}, {-7, -3}},
        {"view exactly fits in height", box, {0, 4}, {3, 5}, {0, 0}},
        {"view taller than the bounds: centred on y", box, {2, 4}, {3, 6}, {2, 0}},
        {"view larger both ways: centred", box, {8, -8}, {12, 6}, {0, 0}},
        {"clockwise points work alike", {{-10, -5}, {-10, 5}, {10, 5}, {10, -5}}, {20, 0}, {3, 2}, {7, 0}},
        // In a diamond a view of half size (1, 1) may go where |x| + |y| <= 8.
        {"slanted edge", diamond, {10, 0}, {1, 1}, {8, 0}},
        {"slanted edge, off axis", diamond, {6, 6}, {1, 1}, {4, 4}},
        {"fewer than 3 points bound nothing", {{0, 0}, {1, 1}}, {50, 50}, {3, 2}, {50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ConfinerGeometry::Scratch scratch;
        // For the diamond, the view's corner adds 1 + 1 to |x| + |y|, which leaves 8 of the 10.
        // From (6, 6) the nearest allowed centre is (4, 4).
        Vector2 got = engine::ConfinerGeometry::Confine(c.polygon, c.center, c.extents, scratch);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3);
        EXPECT_NEAR(got.y, c.expected.y, 1e-3);
    }
}

TEST(CameraConfinerTest, ANarrowSlantedShapeStillGivesAPlaceInside) {
    // A triangle whose box is larger than the view but that cannot hold it anywhere.
    const std::vector<Vector2> sliver{{0, 0}, {10, 0}, {10, 1}};
    engine::ConfinerGeometry::Scratch scratch;
    Vector2 got = engine::ConfinerGeometry::Confine(sliver, {-5, 5}, {2, 2}, scratch);
    // No centre fits this view, so the answer is just required to lie in the triangle, whose
    // slanted edge is y = x / 10.
    EXPECT_GE(got.x, 0);
    EXPECT_LE(got.x, 10);
    EXPECT_GE(got.y, 0);
    EXPECT_LE(got.y, got.x / 10 + 1e-3);
}

// The pointers refer to objects that belong to the engine's scene, so a Rig must not be used after
// its Engine is gone.
struct Rig {
    Camera* camera;
    VirtualCamera* vcam;
    Transform* target;
};

Rig MakeRig() {
    // The small output fixes the aspect at 16:9, which makes the view 2 * 160 / 90 = 3.56 units
    // wide on either side of its centre.
    engine::Renderer::Current().SetOutputSize(160, 90);
    auto& cam = GameObject::Create("Main Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    Rig rig{};
    rig.camera = &cam.AddComponent<Camera>();
    rig.camera->orthographicSize = 2;  // view 7.11 x 4 units
    auto& v = GameObject::Create("Virtual Camera");
    // The virtual camera gets the same depth as the real one, since the rig takes its depth from
    // here.
    v.GetTransform().SetPosition({0, 0, -10});
    rig.vcam = &v.AddComponent<VirtualCamera>();
    rig.target = &GameObject::Create("Player").GetTransform();
    return rig;
}

TEST(CameraRigTest, FollowSnapsFirstThenDampsOntoTheTarget) {
    Engine e;
    Rig rig = MakeRig();
    rig.vcam->damping = {0.5f, 0.5f};
    rig.target->SetPosition({2, 1, 0});
    rig.vcam->SetFollow(rig.target);
    // The first frame after SetFollow jumps straight to the target in spite of the damping.
    e.RunFrame();
    Vector3 p = rig.camera->GetTransform().Position();
    EXPECT_NEAR(p.x, 2, 1e-5);
    EXPECT_NEAR(p.y, 1, 1e-5);
    EXPECT_NEAR(p.z, -10, 1e-5);  // the virtual camera's own depth

    rig.target->SetPosition({12, 1, 0});
    e.RunFrame();
    float afterOne = rig.camera->GetTransform().Position().x;
    EXPECT_GT(afterOne, 2.0f);
    EXPECT_LT(afterOne, 4.0f);
    e.RunFrames(29);  // 0.5 s in all: 99 % of the way
    // After 30 frames one percent of the 10-unit jump is left, which is 0.1.
    EXPECT_NEAR(rig.camera->GetTransform().Position().x, 12 - 0.1f, 1e-2);
    e.RunFrames(120);
    EXPECT_NEAR(rig.camera->GetTransform().Position().x, 12, 1e-4);
    EXPECT_NEAR(rig.vcam->GetTransform().Position().x, 12, 1e-4);
}

TEST(CameraRigTest, ZeroDampingFollowsRigidly) {
    Engine e;
    Rig rig = MakeRig();
    rig.vcam->damping = {0, 0};
    rig.vcam->SetFollow(rig.target);
    // not used
    e.RunFrame();
    // The first frame has used up the initial snap, so an exact match on the next one comes from
    // the zero damping.
    rig.target->SetPosition({-5, 3, 0});
    e.RunFrame();
    EXPECT_NEAR(rig.camera->GetTransform().Position().x, -5, 1e-5);
    EXPECT_NEAR(rig.camera->GetTransform().Position().y, 3, 1e-5);
}

TEST(CameraRigTest, ClearedFollowParksWhereThePositionIsSet) {
    Engine e;
    Rig rig = MakeRig();
    rig.vcam->SetFollow(rig.target);
    e.RunFrame();
    rig.vcam->SetFollow(nullptr);
    Vector3 own = rig.vcam->GetTransform().Position();
    rig.vcam->GetTransform().SetPosition({40, 30, own.z});
    // The target moves away as well, to show that it is no longer read once the follow is cleared.
    rig.target->SetPosition({-9, -9, 0});
    e.RunFrames(10);
    EXPECT_EQ(rig.vcam->Follow(), nullptr);
    EXPECT_NEAR(rig.camera->GetTransform().Position().x, 40, 1e-5);
    EXPECT_NEAR(rig.camera->GetTransform().Position().y, 30, 1e-5);
}

TEST(CameraRigTest, ADestroyedTargetIsLetGo) {
    Engine e;
    Rig rig = MakeRig();
    rig.target->SetPosition({3, 0, 0});
    rig.vcam->SetFollow(rig.target);
    e.RunFrame();
    engine::Object::Destroy(rig.target->GetGameObject());
    // rig.target dangles from here on and must not be used. The virtual camera has to drop its own
    // reference, and the view stays at the last followed position.
    e.RunFrames(2);
    EXPECT_EQ(rig.vcam->Follow(), nullptr);
    EXPECT_NEAR(rig.camera->GetTransform().Position().x, 3, 1e-5);
}

TEST(CameraRigTest, ConfinerClampsAndCanBeExchanged) {
    Engine e;
    Rig rig = MakeRig();
    auto& confiner = rig.vcam->GetGameObject().AddComponent<CameraConfiner2D>();
    confiner.SetBoundingShape(Box(-10, -5, 10, 5));
    rig.vcam->damping = {0, 0};
    rig.vcam->SetFollow(rig.target);
    rig.target->SetPosition({30, 0, 0});
    e.RunFrame();
    float halfWidth = 2.0f * 160.0f / 90.0f;
    // The view centre stops at 10 - 3.56 = 6.44, where the view's right side touches the bounds.
    EXPECT_NEAR(rig.camera->GetTransform().Position().x, 10 - halfWidth, 1e-3);
    // The virtual camera itself keeps following; only the view is held back.
    EXPECT_NEAR(rig.vcam->GetTransform().Position().x, 30, 1e-5);

    confiner.SetBoundingShape(Box(20, -5, 60, 5));
    e.RunFrame();
    // The new bounds allow centres from 23.56 to 56.44, so the target at 30 is shown unclamped.
    // When it moves to 0 the view stops at 23.56.
    EXPECT_NEAR(rig.camera->GetTransform().Position().x, 30, 1e-3);
    rig.target->SetPosition({0, 0, 0});
    e.RunFrame();
    EXPECT_NEAR(rig.camera->GetTransform().Position().x, 20 + halfWidth, 1e-3);
}

TEST(CameraRigTest, ConfinerTakesAPolygonColliderAsItsBounds) {
    Engine e;
    Rig rig = MakeRig();
    auto& area = GameObject::Create("Map 2 bounds");
    area.GetTransform().SetPosition({100, 0, 0});
    auto& collider = area.AddComponent<engine::PolygonCollider2D>();
    collider.points = Box(-10, -5, 10, 5);  // local to its object
    auto& confiner = rig.vcam->GetGameObject().AddComponent<CameraConfiner2D>();
    confiner.SetBoundingShape(Box(-1, -1, 1, 1));
    // The collider replaces the point list set just before. Its points are moved by the object's
    // position, so the bounds run from 90 to 110 and the view stops at 93.56.
    confiner.SetBoundingShape(&collider);
    rig.vcam->GetTransform().SetPosition({0, 0, -10});
    e.RunFrame();
    float halfWidth = 2.0f * 160.0f / 90.0f;
    EXPECT_NEAR(rig.camera->GetTransform().Position().x, 90 + halfWidth, 1e-3);
    // Destroyed bounds confine nothing.
    engine::Object::Destroy(area);
    e.RunFrames(2);
    // With the bounds gone the view returns to the virtual camera's own place at 0.
    EXPECT_NEAR(rig.camera->GetTransform().Position().x, 0, 1e-5);
    // Points again.
    confiner.SetBoundingShape(Box(5, -5, 30, 5));
    e.RunFrame();
    EXPECT_NEAR(rig.camera->GetTransform().Position().x, 5 + halfWidth, 1e-3);
}

TEST(CameraRigTest, NoiseGainZeroLeavesTheViewStill) {
    Engine e;
    Rig rig = MakeRig();
    rig.vcam->GetTransform().SetPosition({1, 2, -10});
    auto& noise = rig.vcam->GetGameObject().AddComponent<CameraNoise>();
    noise.SetAmplitudeGain(0);
    for (int i = 0; i < 120; ++i) {
        e.RunFrame();
        // Compared exactly, because a gain of zero must add nothing at all, not even a rounding
        // error.
        ASSERT_EQ(rig.camera->GetTransform().Position(), Vector3(1, 2, -10)) << "frame " << i;
    }
}

TEST(CameraRigTest, NoiseShakesSmoothlyInProportionToItsGain) {
    Engine e;
    Rig rig = MakeRig();
    auto& noise = rig.vcam->GetGameObject().AddComponent<CameraNoise>();
    noise.amplitude = 0.5f;
    noise.frequency = 2.0f;
    float largest = 0, largestStep = 0;
    Vector2 last{0, 0};
    for (int i = 0; i < 120; ++i) {
        e.RunFrame();
        // The virtual camera rests at the origin with nothing to follow, so the camera's position
        // is the shake offset itself. Converting to Vector2 drops the depth.
        Vector2 p = rig.camera->GetTransform().Position();
        largest = std::max(largest, p.Magnitude());
        // The first frame is skipped because last does not hold a real position yet.
        if (i > 0) largestStep = std::max(largestStep, (p - last).Magnitude());
        last = p;
    }
    EXPECT_GT(largest, 0.1f);
    // Either axis may reach the amplitude of 0.5, so the offset's length is at most 0.5 times the
    // square root of 2, about 0.71.
    EXPECT_LE(largest, 0.5f * std::sqrt(2.0f) + 1e-4f);
    EXPECT_LT(largestStep, 0.3f);  // a wander, not a jitter
    Vector2 atOne = noise.Offset();
    noise.SetAmplitudeGain(3);
    // The offset scales as soon as the gain changes, with no frame in between, so both readings
    // belong to the same moment of the noise.
    EXPECT_NEAR(noise.Offset().x, 3 * atOne.x, 1e-5);
    EXPECT_NEAR(noise.Offset().y, 3 * atOne.y, 1e-5);
}

TEST(CameraRigTest, ShakeStandsStillWhileTimeIsStopped) {
    Engine e;
    Rig rig = MakeRig();
    rig.vcam->GetGameObject().AddComponent<CameraNoise>();
    e.RunFrames(10);
    engine::Time::SetTimeScale(0);
    Vector3 before = rig.camera->GetTransform().Position();
    // Frames go on running at time scale 0, so the shake must advance by scaled time and not by
    // frame count.
    e.RunFrames(10);
    EXPECT_EQ(rig.camera->GetTransform().Position(), before);
}

TEST(CameraRigTest, TheLatestEnabledVirtualCameraDrives) {
    Engine e;
    Rig rig = MakeRig();
    rig.vcam->GetTransform().SetPosition({1, 0, -10});
    // Created after the rig's virtual camera, so this one takes over. Disabling it hands control
    // back to the earlier one on the next frame.
    auto& other = GameObject::Create("Other").AddComponent<VirtualCamera>();
    other.GetTransform().SetPosition({-4, 0, -10});
    e.RunFrame();
    EXPECT_NEAR(rig.camera->GetTransform().Position().x, -4, 1e-5);
    other.SetEnabled(false);
    e.RunFrame();
    EXPECT_NEAR(rig.camera->GetTransform().Position().x, 1, 1e-5);
}

}  // namespace
