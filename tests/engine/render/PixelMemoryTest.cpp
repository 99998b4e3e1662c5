#include "engine/render/PixelMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

using engine::PixelMemory;

TEST(PixelMemory, StartsZeroedAndWritableAndMovesItsOwnership) {
    constexpr std::size_t kBytes = 1280 * 720 * 4;
    PixelMemory memory(kBytes);
    ASSERT_TRUE(memory);
    auto* bytes = static_cast<std::uint8_t*>(memory.Data());
    for (std::size_t i = 0; i < kBytes; i += 4093) EXPECT_EQ(bytes[i], 0) << i;
    bytes[kBytes - 1] = 7;

    PixelMemory moved = std::move(memory);
    EXPECT_FALSE(memory);  // the moved-from one is empty
    ASSERT_EQ(moved.Data(), bytes);
    EXPECT_EQ(static_cast<std::uint8_t*>(moved.Data())[kBytes - 1], 7);

    moved = PixelMemory();
    EXPECT_FALSE(moved);
}

TEST(PixelMemory, NothingAskedForIsEmpty) { EXPECT_FALSE(PixelMemory(0)); }

}  // namespace
