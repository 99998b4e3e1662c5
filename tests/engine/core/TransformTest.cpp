/*
 * Checks how transforms combine local placement, parents and kept world values, how Euler angles
 * turn into quaternions and back, and which layer numbers an object accepts. The hierarchy tests
 * start an Engine before creating objects, then compare world positions, directions and scales
 * with values worked out by hand. One longer test drives a single hierarchy through a table of
 * changes and compares the leaf with a newly built copy after each step. The quaternion tests need
 * no engine: one compares rotations rather than angles, another compares raw bits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Allows an absolute error of 1e-4 on each axis, because a quarter turn goes through float sines
// and cosines and seldom gives exact zeros.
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
    // Scale applies first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns
    // by 90 degrees to (0, 2, 0) and moves to (10, 2, 0).
    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(child.Right(), {0, 1, 0});
    ExpectNear(child.Up(), {-1, 0, 0});
    // Setting a world position runs the same steps backwards: (10, 4, 0) less the parent's
    // position is (0, 4, 0), turned back it is (4, 0, 0), and halved it is (2, 0, 0).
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
    // With true the world placement is held and the locals are recomputed. Under a parent scaled
    // by 2, a world scale of 1 needs a local scale of 0.5.
    b.SetParent(&a, true);
    ExpectNear(b.Position(), {1, 2, 0});
    ExpectNear(b.LossyScale(), {1, 1, 1});
    auto& c = GameObject::Create("Cc").GetTransform();
    c.SetLocalPosition({1, 0, 0});
    // With false the locals are held and the world placement follows: 5 + 2 * 1 = 7 on x.
    c.SetParent(&a, false);
    ExpectNear(c.LocalPosition(), {1, 0, 0});
    ExpectNear(c.Position(), {7, 5, 0});
    EXPECT_EQ(a.ChildCount(), 2);
    // Called without the second argument, detaching holds the world placement, so the position
    // stays at (7, 5, 0) instead of falling back to the local (1, 0, 0).
    c.SetParent(nullptr);
    EXPECT_EQ(a.ChildCount(), 1);
    ExpectNear(c.Position(), {7, 5, 0});
    // b is still a child of a here, so this would close a loop in the hierarchy, and walks up
    // through the parents would not end.
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
}

// World values are kept between changes: after each kind of change, what a transform reports
// must be what a fresh copy of its chain (nothing kept) reports, and its version must have moved
// on exactly when its world placement may have changed.
TEST(TransformTest, KeptWorldValuesFollowEveryChangeAboveAndBelow) {
    engine::Engine e;
    auto& root = GameObject::Create("Root").GetTransform();
    auto& mid = GameObject::Create("Mid", &root).GetTransform();
    auto& leaf = GameObject::Create("Leaf", &mid).GetTransform();
    auto& other = GameObject::Create("Other").GetTransform();
    root.SetLocalPosition({3, 1, 0});
    root.SetLocalEulerAngles({0, 0, 30});
    mid.SetLocalPosition({1, 2, 0});
    // The uneven, mirrored scale makes mistakes in the order of scaling and rotating show up in
    // the leaf's values.
    mid.SetLocalScale({2, -1, 1});
    leaf.SetLocalPosition({0, 0.5f, 0});
    other.SetLocalPosition({-4, 0, 0});
    other.SetLocalEulerAngles({0, 0, -45});
    // The same locals on new transforms, which have nothing kept.
    auto fresh = [](const engine::Transform& t) {
        // Collects the chain root first by inserting at the front, since each copy needs its
        // parent to exist already.
        std::vector<const engine::Transform*> chain;
        for (const engine::Transform* at = &t; at; at = at->Parent()) chain.insert(chain.begin(), at);
        engine::Transform* copy = nullptr;
        for (const engine::Transform* at : chain) {
            copy = &GameObject::Create("Copy", copy).GetTransform();
            copy->SetLocalPosition(at->LocalPosition());
            // Copies the quaternion itself. Going through Euler angles could round it, and the
            // comparisons below give no tolerance.
            copy->SetLocalRotation(at->LocalRotation());
            copy->SetLocalScale(at->LocalScale());
        }
        return copy;
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        bool moves;  // the leaf's version moves on
    };
    // The cases run in order on one hierarchy, and each starts from what the previous one left.
    // Moving the other object leaves the leaf's version alone at first, but counts once the middle
    // has been put under it. The case with minus zero changes only the sign bit of z, which still
    // counts as a change, whereas setting an identical value does not.
    const Case cases[] = {
        {"its own position", [&] { leaf.SetLocalPosition({1, 0.5f, 0}); }, true},
        {"the parent's rotation", [&] { mid.SetLocalEulerAngles({0, 0, 80}); }, true},
        {"the root's scale", [&] { root.SetLocalScale({0.5f, 0.5f, 1}); }, true},
        {"the world position of the middle", [&] { mid.SetPosition({2, 2, 0}); }, true},
        {"the root set where it is", [&] { root.SetLocalPosition(root.LocalPosition()); }, false},
        {"the parent turned as it is", [&] { mid.SetLocalRotation(mid.LocalRotation()); }, false},
        {"minus zero over zero", [&] { leaf.SetLocalPosition({1, 0.5f, -0.0f}); }, true},
        {"an object elsewhere", [&] { other.SetLocalPosition({-5, 0, 0}); }, false},
        {"the parent moved under another, world kept", [&] { mid.SetParent(&other, true); }, true},
        {"the new parent moved", [&] { other.SetLocalEulerAngles({0, 0, 10}); }, true},
        {"the parent moved back, locals kept", [&] { mid.SetParent(&root, false); }, true},
        {"the parent placed among its siblings", [&] { mid.SetSiblingIndex(0); }, false},
        {"the root made a child", [&] { root.SetParent(&other, false); }, true},
        {"the root made a root again", [&] { root.SetParent(nullptr, true); }, true},
    };
    // Holds the version the leaf starts with and each one it moves on to, so that a number reused
    // later is noticed.
    std::vector<std::uint64_t> seen{leaf.Version()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read first, so that every value is kept when the change comes.
        (void)leaf.Position();
        (void)leaf.Rotation();
        (void)leaf.LossyScale();
        const std::uint64_t before = leaf.Version();
        c.change();
        const std::uint64_t after = leaf.Version();
        EXPECT_EQ(after != before, c.moves);
        if (c.moves) {
            // Differing from the previous version is not enough: a holder of an older number would
            // take a returning version to mean that nothing had changed.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), after), 0) << "a version came back";
            seen.push_back(after);
        }
        const engine::Transform* copy = fresh(leaf);
        EXPECT_EQ(leaf.Position(), copy->Position());
        EXPECT_EQ(leaf.Rotation(), copy->Rotation());
        EXPECT_EQ(leaf.LossyScale(), copy->LossyScale());
        // Transforming a point in both directions also covers whatever is kept for these
        // conversions, beside the three values read above.
        EXPECT_EQ(leaf.TransformPoint({1, 1, 0}), copy->TransformPoint({1, 1, 0}));
        EXPECT_EQ(leaf.InverseTransformPoint({1, 1, 0}), copy->InverseTransformPoint({1, 1, 0}));
        EXPECT_EQ(leaf.Version(), after) << "reading changes nothing";
    }
}

struct EulerCase {
    Vector3 euler;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

// Compares the rotations and not the angles, because different angles can describe one turn: -45
// about z reads back as 315.
TEST_P(EulerRoundTrip, EulerAnglesSurviveTheQuaternion) {
    Vector3 e = GetParam().euler;
    Vector3 back = Quaternion::Euler(e).EulerAngles();
    Quaternion q1 = Quaternion::Euler(e), q2 = Quaternion::Euler(back);
    // Same rotation (q and -q are equal rotations).
    float dot = q1.x * q2.x + q1.y * q2.y + q1.z * q2.z + q1.w * q2.w;
    // The dot product of two unit quaternions is 1 or -1 exactly when they are the same rotation.
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5);
}

// The case with 89 degrees about x lies close to 90, where the turns about y and z begin to act on
// the same axis and the angles are hardest to recover.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{0, 0, 90}}, EulerCase{{0, 0, 270}},
                                           EulerCase{{0, 180, 0}}, EulerCase{{30, 45, 60}},
                                           EulerCase{{0, 0, -45}}, EulerCase{{89, 10, 0}}));

// A turn about z alone takes a shorter way than the general composition: it must give the very
// same bits, for every angle and sign.
TEST(TransformTest, ATurnAboutZAloneIsBitForBitTheComposedOne) {
    // The reference for the test: three single-axis turns multiplied in the order y, x, z and then
    // normalised.
    auto composed = [](float x, float y, float z) {
        return (Quaternion::AngleAxis(y, Vector3::Up()) * Quaternion::AngleAxis(x, Vector3::Right()) *
                Quaternion::AngleAxis(z, Vector3::Forward()))
            .Normalized();
    };
    // Compares bytes because == treats 0.0 and -0.0 as equal, and a difference in the sign of a
    // zero would pass unseen.
    auto same = [](Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    std::vector<float> angles{0.0f, -0.0f, 1e-30f, -1e-30f, 90.0f, -90.0f, 180.0f, -180.0f, 270.0f, 360.0f, 720.0f, -725.5f};
    // Adds over four thousand angles in steps of 0.37, reaching more than two full turns either
    // way.
    for (float z = -800.0f; z < 800.0f; z += 0.37f) angles.push_back(z);
    for (float z : angles) {
        // Negative zero equals zero in a comparison, so these pairs also count as a turn about z
        // alone, yet their sign could alter the bits of the result. The pair with x = 10 checks a
        // turn that is not about z alone.
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, std::pair{-0.0f, 0.0f}, std::pair{0.0f, -0.0f}, std::pair{10.0f, 0.0f}}) {
            const Quaternion q = Quaternion::Euler(x, y, z);
            EXPECT_TRUE(same(q, composed(x, y, z))) << x << " " << y << " " << z;
        }
    }
}

TEST(TransformTest, ZRotationReadsBackInZeroTo360) {
    Vector3 e = Quaternion::Euler(0, 0, -90).EulerAngles();
    EXPECT_NEAR(e.z, 270, 1e-3);
    // A full turn has to read as about 0. A reading just below 360 would fail, although it is
    // nearly the same rotation.
    EXPECT_NEAR(Quaternion::Euler(0, 0, 360).EulerAngles().z, 0, 1e-3);
}

TEST(TransformTest, LayerOutsideRangeIsRejected) {
    engine::Engine e;
    auto& g = GameObject::Create("G");
    // 31 is the highest layer accepted. The two values tried below lie just outside the range, one
    // at each end.
    g.SetLayer(31);
    EXPECT_EQ(g.Layer(), 31);
    EXPECT_THROW(g.SetLayer(32), std::out_of_range);
    EXPECT_THROW(g.SetLayer(-1), std::out_of_range);
}

}  // namespace
