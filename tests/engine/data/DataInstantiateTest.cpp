/*
 * Copies an object into its own tree and checks that the copy holds only what was there before the
 * call. Without that rule the new copy would be met again while its children are being copied.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/Instantiate.h"

using engine::GameObject;

namespace {

// Copying an object under itself (or under one of its children) copies the tree as it was.
TEST(DataInstantiate, CopyUnderTheOriginalItselfCopiesTheTreeAsItWas) {
    engine::Engine e;
    GameObject& g = GameObject::Create("G");
    GameObject::Create("C", &g.GetTransform());
    GameObject& copy = engine::Instantiate(g, &g.GetTransform());
    // G now holds C and, after it, the copy.
    ASSERT_EQ(g.Children().size(), 2u);
    EXPECT_EQ(g.Children()[1].get(), &copy);
    ASSERT_EQ(copy.Children().size(), 1u);
    EXPECT_EQ(copy.Children()[0]->name, "C");
    EXPECT_TRUE(copy.Children()[0]->Children().empty());
}

TEST(DataInstantiate, CopyUnderAChildOfTheOriginalCopiesTheTreeAsItWas) {
    engine::Engine e;
    GameObject& g = GameObject::Create("G");
    GameObject& c = GameObject::Create("C", &g.GetTransform());
    GameObject& copy = engine::Instantiate(g, &c.GetTransform());
    ASSERT_EQ(c.Children().size(), 1u);
    EXPECT_EQ(c.Children()[0].get(), &copy);
    ASSERT_EQ(copy.Children().size(), 1u);
    // The copied C is empty, although the original C now holds the copy.
    EXPECT_TRUE(copy.Children()[0]->Children().empty());
}

}  // namespace
