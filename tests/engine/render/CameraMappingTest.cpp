/*
 * Checks how an orthographic camera maps between world units and screen pixels, and which camera
 * counts as the main one. The scale follows from the output height divided by twice the camera's
 * size. Each test creates an Engine first, because objects and the renderer are reached through
 * it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using engine::Camera;
using engine::Engine;
using engine::GameObject;
using engine::Vector3;

namespace {

Camera& MakeCamera(Vector3 at, float size, const char* name = "Camera") {
    auto& go = GameObject::Create(name);
    go.GetTransform().SetPosition(at);
    auto& c = go.AddComponent<Camera>();
    c.orthographicSize = size;
    return c;
}

TEST(CameraMappingTest, WorldAndScreenPointsMapBothWays) {
    Engine e;  // 1280x720 output: 72 pixels per unit at size 5
    Camera& camera = MakeCamera({3, -2, -10}, 5);
    struct Case {
        Vector3 world, screen;
    };
    // The half height of 360 pixels covers 5 units, which gives 72 pixels a unit. One unit right
    // and up of the camera is therefore (640 + 72, 360 + 72). Depth is measured from the camera at
    // z -10, so a point at -4 is 6 away.
    const Case cases[] = {
        {{3, -2, 0}, {640, 360, 10}},                // the centre
        {{4, -1, 0}, {712, 432, 10}},                // y grows upward on screen
        {{3 - 640.0f / 72, -7, 0}, {0, 0, 10}},      // bottom-left corner
        {{3 + 640.0f / 72, 3, 0}, {1280, 720, 10}},  // top-right corner
        {{3, -2, -4}, {640, 360, 6}},                // z is the distance in front
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world.x << "," << c.world.y);
        Vector3 s = camera.WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4);
        // The screen point carries its depth in z, which is what lets the way back recover the
        // world z.
        Vector3 w = camera.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
        EXPECT_NEAR(w.z, c.world.z, 1e-4);
    }
}

TEST(CameraMappingTest, MappingFollowsOutputSizeAndTurn) {
    Engine e;
    engine::Renderer::Current().SetOutputSize(200, 100);
    Camera& camera = MakeCamera({0, 0, -10}, 2);  // 25 pixels per unit, 8 x 4 units
    EXPECT_NEAR(camera.ViewExtents().x, 4, 1e-5);
    EXPECT_NEAR(camera.ViewExtents().y, 2, 1e-5);
    camera.GetTransform().SetEulerAngles({0, 0, 90});  // the view's right is world up
    // With the view turned, one unit up in the world is one unit to the right on screen: 100 + 25
    // = 125, at the middle height of 50.
    Vector3 s = camera.WorldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(s.x, 125, 1e-3);
    EXPECT_NEAR(s.y, 50, 1e-3);
    Vector3 w = camera.ScreenToWorldPoint({125, 50, 0});
    EXPECT_NEAR(w.x, 0, 1e-4);
    EXPECT_NEAR(w.y, 1, 1e-4);
}

TEST(CameraMappingTest, MainIsTheFirstEnabledCameraStillThere) {
    Engine e;
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera({0, 0, -10}, 5, "First");
    Camera& second = MakeCamera({0, 0, -10}, 5, "Second");
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    first.SetEnabled(true);
    // Enabling again puts the first camera behind the second, so the order is that of enabling and
    // not of creation.
    EXPECT_EQ(Camera::Main(), &second);
    engine::Object::Destroy(second.GetGameObject());
    // The destroyed camera is gone once a frame has run.
    e.RunFrame();
    EXPECT_EQ(Camera::Main(), &first);
    first.GetGameObject().SetActive(false);
    // A camera on an inactive object does not count, even though the component itself is still
    // enabled.
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
