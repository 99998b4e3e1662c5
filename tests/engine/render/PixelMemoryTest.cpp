/*
 * Checks that a PixelMemory block arrives zeroed, can be written up to its last byte, and hands
 * its pointer over on a move.
 */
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
    // A step just under 4096 touches each 4 KiB page at least once without reading all 3.6 million
    // bytes.
    for (std::size_t i = 0; i < kBytes; i += 4093) EXPECT_EQ(bytes[i], 0) << i;
    bytes[kBytes - 1] = 7;

    PixelMemory moved = std::move(memory);
    EXPECT_FALSE(memory);  // the moved-from one is empty
    // The same address shows that the move passed on the block itself and did not copy it.
    ASSERT_EQ(moved.Data(), bytes);
    EXPECT_EQ(static_cast<std::uint8_t*>(moved.Data())[kBytes - 1], 7);

    moved = PixelMemory();
    EXPECT_FALSE(moved);
}

TEST(PixelMemory, EverySizeIsZeroedAndWritableToItsLastByte) {
    // Small pictures in plain pages; from 2 MB on in large pages on their boundary.
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    // The sizes sit on both sides of the 2 MiB switch. For size 1 the three offsets below are all
    // 0.
    for (std::size_t bytes : {std::size_t{1}, std::size_t{4095}, 2 * kMiB - 1, 2 * kMiB, 2 * kMiB + 1, 5 * kMiB + 12}) {
        SCOPED_TRACE(bytes);
        PixelMemory memory(bytes);
        ASSERT_TRUE(memory);
        auto* data = static_cast<std::uint8_t*>(memory.Data());
        EXPECT_EQ(data[0], 0);
        EXPECT_EQ(data[bytes / 2], 0);
        EXPECT_EQ(data[bytes - 1], 0);
        data[0] = data[bytes - 1] = 9;
        EXPECT_EQ(data[bytes - 1], 9);
    }
}

TEST(PixelMemory, NothingAskedForIsEmpty) { EXPECT_FALSE(PixelMemory(0)); }

}  // namespace
