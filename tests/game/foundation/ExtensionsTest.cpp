/*
 * Checks small helpers reached through two entry points, Extensions and GameUtils: enum parsing,
 * random picks, array copies, vector conversions and operations on the object tree. The tests that
 * draw numbers or touch objects first create a local Engine, and the random ones then set a fixed
 * seed so that their counts repeat. Refused input shows up as two exception types,
 * invalid_argument for enum names and out_of_range for empty arrays.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/GameUtils.h"
#include "game/foundation/Sound.h"

using Lumeno::Extensions;

namespace {

TEST(ToEnum, FindsTheValueInAnyLetterCaseAndRefusesOtherNames) {
    engine::Engine engine;
    game::RegisterGameTypes();
    EXPECT_EQ(Extensions::ToEnum<Sound::Type>("MUSIC"), Sound::Type::MUSIC);
    EXPECT_EQ(Extensions::ToEnum<Sound::Type>("effect"), Sound::Type::EFFECT);
    EXPECT_EQ(Vantrix::GameUtils::ToEnum<Sound::Type>("eFfEcT"), Sound::Type::EFFECT);
    // Matching ignores case but nothing else: the trailing space in "MUSIC " is not trimmed, and
    // "EFFECTS" does not pass for EFFECT.
    for (const char* name : {"", "noise", "MUSIC ", "EFFECTS"})
        EXPECT_THROW(Extensions::ToEnum<Sound::Type>(name), std::invalid_argument) << name;
    // The name A does exist in this enum, so the refusal comes from the type not being registered
    // rather than from a wrong name.
    enum class Unregistered { A };
    EXPECT_THROW(Extensions::ToEnum<Unregistered>("A"), std::invalid_argument);
}

TEST(GetIndexOfArrayRandom, FavoursTheFrontWithHalvingChances) {
    engine::Engine engine;
    engine::Random::InitState(12345);
    constexpr int kDraws = 70000;
    std::array<int, 3> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const int index = Extensions::GetIndexOfArrayRandom(3);
        // These are ASSERTs because the index is used to write into `counts` on the next step; a
        // bad value has to stop the test first.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        ++counts[static_cast<std::size_t>(index)];
    }
    // Of 70000 draws about 50000 should give index 0 and about 10000 each of the others. The
    // tolerance of 0.01 is 700 draws, some six standard deviations for the first index, so a miss
    // points to changed odds rather than bad luck.
    const std::array<double, 3> chances{5.0 / 7, 1.0 / 7, 1.0 / 7};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(counts[i] / double(kDraws), chances[i], 0.01) << i;
}

TEST(GetIndexOfArrayRandom, AnswersZeroForOneOrNoElements) {
    engine::Engine engine;
    engine::Random::InitState(3);
    // Zero and negative lengths answer 0 like a length of one, so a caller with an empty array
    // must check for that before indexing. Repeating 200 times rules out a zero that came by
    // chance.
    for (int n : {1, 0, -1, -8})
        for (int i = 0; i < 200; ++i) ASSERT_EQ(Extensions::GetIndexOfArrayRandom(n), 0) << n;
}

TEST(RandomElements, DrawFromTheArrayAndRefuseAnEmptyOne) {
    engine::Engine engine;
    engine::Random::InitState(9);
    const std::vector<std::string> names{"a", "b", "c", "d"};
    std::vector<int> seen(4);
    // The names are single letters, so 'a' to 'd' map onto slots 0 to 3.
    for (int i = 0; i < 400; ++i) ++seen[static_cast<std::size_t>(Extensions::GetRandomInArray(names)[0] - 'a')];
    for (int count : seen) EXPECT_GT(count, 50);  // uniform: about 100 each
    for (int i = 0; i < 50; ++i) EXPECT_NE(Extensions::GetRandomInArrayImprove(names), "");
    const std::vector<std::string> empty;
    EXPECT_THROW(Extensions::GetRandomInArray(empty), std::out_of_range);
    EXPECT_THROW(Extensions::GetRandomInArrayImprove(empty), std::out_of_range);
}

TEST(ArrayCopies, LeaveTheSourceAsItIs) {
    const std::vector<int> source{1, 2, 3};
    EXPECT_EQ(Extensions::AddItemToArray(source, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Vantrix::GameUtils::AddItemToArray(std::vector<int>{}, 7), (std::vector<int>{7}));
    EXPECT_EQ(Extensions::SubtractFirstItemToArray(source), (std::vector<int>{2, 3}));
    EXPECT_EQ(Extensions::Reverse(source), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Vantrix::GameUtils::Reverse(std::vector<int>{}), std::vector<int>{});
    // Checked after the three calls on `source`, so a helper that worked in place would show here.
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(Extensions::SubtractFirstItemToArray(std::vector<int>{}), std::out_of_range);
}

TEST(VectorConversions, DropOrTruncateComponents) {
    EXPECT_EQ(Extensions::ToV2({1.5f, -2, 3}), (engine::Vector2{1.5f, -2}));
    EXPECT_EQ(Extensions::ToFlat({1.5f, -2, 3}), (engine::Vector3{1.5f, 0, 3}));
    // Rounding down instead would give -2 and -1 for the last two components.
    EXPECT_EQ(Extensions::ToVector3Int({1.9f, -1.9f, -0.5f}), (Lumeno::Vector3Int{1, -1, 0}));  // toward zero
}

TEST(DeleteChildren, DestroysEveryDirectChildAtTheEndOfTheFrame) {
    engine::Engine engine;
    auto& parent = engine::GameObject::Create("Parent");
    for (const char* name : {"A", "B", "C"}) {
        auto& child = engine::GameObject::Create(name, &parent.GetTransform());
        engine::GameObject::Create("Grandchild", &child.GetTransform());
    }
    // Destruction is deferred: the children stay attached and counted until the frame has run, so
    // code that follows in the same frame still meets them.
    Extensions::DeleteChildren(parent.GetTransform());
    EXPECT_EQ(parent.GetTransform().ChildCount(), 3);  // not before the frame ends
    engine.RunFrame();
    EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
    EXPECT_FALSE(parent.IsDestroyPending());
}

TEST(SetLayersRecursively, ReachesDescendantsOnlyWhenAsked) {
    engine::Engine engine;
    auto& root = engine::GameObject::Create("Root");
    auto& child = engine::GameObject::Create("Child", &root.GetTransform());
    auto& grandchild = engine::GameObject::Create("Grandchild", &child.GetTransform());
    Extensions::SetLayersRecursively(root, 5, false);
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(child.Layer(), 0);
    // A different number from the first call, so the 5 already on the root cannot pass for the
    // result of this one.
    Extensions::SetLayersRecursively(root, 8, true);
    for (const auto* object : {&root, &child, &grandchild}) EXPECT_EQ(object->Layer(), 8) << object->name;
}

}  // namespace
