#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(TransformTest, WorldPlacementComposesThroughParents) {
    engine::Engine e;
    auto& parent = GameObject::Create("P").GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    auto& child = GameObject::Create("C", &parent).GetTransform();
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(child.Right(), {0, 1, 0});
    ExpectNear(child.Up(), {-1, 0, 0});
    child.SetPosition({10, 4, 0});
    ExpectNear(child.LocalPosition(), {2, 0, 0});
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({0.5f, 0.25f, 0})), {0.5f, 0.25f, 0});
}

TEST(TransformTest, SetParentKeepsOrResetsWorldPlacement) {
    engine::Engine e;
    auto& a = GameObject::Create("A").GetTransform();
    a.SetPosition({5, 5, 0});
    a.SetLocalScale({2, 2, 2});
    auto& b = GameObject::Create("B").GetTransform();
    b.SetPosition({1, 2, 0});
    b.SetParent(&a, true);
    ExpectNear(b.Position(), {1, 2, 0});
    ExpectNear(b.LossyScale(), {1, 1, 1});
    auto& c = GameObject::Create("Cc").GetTransform();
    c.SetLocalPosition({1, 0, 0});
    c.SetParent(&a, false);
    ExpectNear(c.LocalPosition(), {1, 0, 0});
    ExpectNear(c.Position(), {7, 5, 0});
    EXPECT_EQ(a.ChildCount(), 2);
    c.SetParent(nullptr);
    EXPECT_EQ(a.ChildCount(), 1);
    ExpectNear(c.Position(), {7, 5, 0});
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
}

struct EulerCase {
    Vector3 euler;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, EulerAnglesSurviveTheQuaternion) {
    Vector3 e = GetParam().euler;
    Vector3 back = Quaternion::Euler(e).EulerAngles();
    Quaternion q1 = Quaternion::Euler(e), q2 = Quaternion::Euler(back);
    // Same rotation (q and -q are equal rotations).
    float dot = q1.x * q2.x + q1.y * q2.y + q1.z * q2.z + q1.w * q2.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{0, 0, 90}}, EulerCase{{0, 0, 270}},
                                           EulerCase{{0, 180, 0}}, EulerCase{{30, 45, 60}},
                                           EulerCase{{0, 0, -45}}, EulerCase{{89, 10, 0}}));

TEST(TransformTest, ZRotationReadsBackInZeroTo360) {
    Vector3 e = Quaternion::Euler(0, 0, -90).EulerAngles();
    EXPECT_NEAR(e.z, 270, 1e-3);
    EXPECT_NEAR(Quaternion::Euler(0, 0, 360).EulerAngles().z, 0, 1e-3);
}

TEST(TransformTest, LayerOutsideRangeIsRejected) {
    engine::Engine e;
    auto& g = GameObject::Create("G");
    g.SetLayer(31);
    EXPECT_EQ(g.Layer(), 31);
    EXPECT_THROW(g.SetLayer(32), std::out_of_range);
    EXPECT_THROW(g.SetLayer(-1), std::out_of_range);
}

}  // namespace
