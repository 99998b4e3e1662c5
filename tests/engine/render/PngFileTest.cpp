/*
 * Writes pictures with PngFile, reads them back and compares the bytes, so the encoder and decoder
 * are tested as a pair. The pictures are chosen to bring out different kinds of repetition in the
 * data, and a second test feeds rows with spare room in two channel orders. Files go to the
 * system's temporary folder and are removed after each successful comparison. A last test checks
 * that a buffer of the wrong length is refused before a file appears.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/PngFile.h"

using engine::PngFile;

namespace {

std::filesystem::path TempPng(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("png-file-test-" + name + ".png");
}

TEST(PngFileTest, WrittenPicturesReadBackPixelForPixel) {
    struct Case {
        const char* name;
        int width, height;
        // Gives one channel (0 to 3 for red, green, blue, alpha) of the pixel at x, y, so a case
        // needs no stored picture.
        std::function<std::uint8_t(int x, int y, int channel)> byte;
    };
    // A fixed seed makes the noise the same on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(64 * 64 * 4);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    // The casts keep the low 8 bits, so patterns wrap: the gradient at x 129, y 69, channel 3 is
    // 585, stored as 73. A row of the wide picture takes 9000 * 4 = 36000 bytes, more than the
    // 32768 that deflate can look back.
    const Case cases[] = {
        {"one pixel", 1, 1, [](int, int, int c) { return static_cast<std::uint8_t>(40 * c + 1); }},
        {"flat", 300, 200, [](int, int, int c) { return static_cast<std::uint8_t>(c == 3 ? 255 : 90); }},
        {"clear", 33, 17, [](int, int, int) { return std::uint8_t{0}; }},
        {"noise", 64, 64, [&](int x, int y, int c) { return noise[static_cast<std::size_t>((y * 64 + x) * 4 + c)]; }},
        // Stripes repeat the row above; columns repeat the pixel to the left; both in short runs too.
        {"stripes", 257, 40, [](int, int y, int c) { return static_cast<std::uint8_t>((y / 3) * 37 + c); }},
        {"columns", 517, 9, [](int x, int, int c) { return static_cast<std::uint8_t>((x / 2) * 11 + c * 50); }},
        {"gradient", 130, 70, [](int x, int y, int c) { return static_cast<std::uint8_t>(x * (c + 1) + y); }},
        // A row longer than deflate's window: the row above is out of reach.
        {"wide", 9000, 3, [](int x, int y, int c) { return static_cast<std::uint8_t>(((x / 300) + y) * 9 + c); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height) * 4);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                for (int k = 0; k < 4; ++k)
                    rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(c.width) + static_cast<std::size_t>(x)) * 4 +
                         static_cast<std::size_t>(k)] = c.byte(x, y, k);
        const auto path = TempPng(c.name);
        std::string error;
        ASSERT_TRUE(PngFile::Write(path.string(), c.width, c.height, rgba, error)) << error;
        int width = 0, height = 0;
        std::vector<std::uint8_t> back;
        ASSERT_TRUE(PngFile::Read(path.string(), width, height, back, error)) << error;
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_TRUE(back == rgba);
        std::filesystem::remove(path);
    }
}

TEST(PngFileTest, WritesRowsWhereTheyLieInEitherByteOrder) {
    // 5 x 3 pixels in rows of 6 pixels' room; the spare pixel of each row is not part of the picture.
    constexpr int kWidth = 5, kHeight = 3;
    // A row's pixels take 20 bytes but rows start 24 bytes apart.
    constexpr std::size_t kPitch = 6 * 4;
    std::vector<std::uint8_t> want;
    // The filler 0xee shows up in the comparison if spare bytes are written as pixels; want holds
    // the tightly packed picture.
    std::vector<std::uint8_t> rgba(kPitch * kHeight, 0xee), bgra(kPitch * kHeight, 0xee);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t r = static_cast<std::uint8_t>(x * 50), g = static_cast<std::uint8_t>(y * 100),
                               b = static_cast<std::uint8_t>(x == y ? 7 : 200), a = static_cast<std::uint8_t>(60 + x);
            want.insert(want.end(), {r, g, b, a});
            std::uint8_t* p = rgba.data() + static_cast<std::size_t>(y) * kPitch + static_cast<std::size_t>(x) * 4;
            std::uint8_t* q = bgra.data() + static_cast<std::size_t>(y) * kPitch + static_cast<std::size_t>(x) * 4;
            p[0] = r, p[1] = g, p[2] = b, p[3] = a;
            // Same pixel with red and blue exchanged; green and alpha keep their places.
            q[0] = b, q[1] = g, q[2] = r, q[3] = a;
        }
    for (auto [order, pixels] : {std::pair{PngFile::Order::Rgba, &rgba}, std::pair{PngFile::Order::Bgra, &bgra}}) {
        SCOPED_TRACE(order == PngFile::Order::Rgba ? "rgba" : "bgra");
        const auto path = TempPng("pitch");
        std::string error;
        ASSERT_TRUE(PngFile::Write(path.string(), kWidth, kHeight, pixels->data(), kPitch, order, error)) << error;
        int width = 0, height = 0;
        std::vector<std::uint8_t> back;
        ASSERT_TRUE(PngFile::Read(path.string(), width, height, back, error)) << error;
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        // Both inputs must give the same result, since Read returns packed RGBA whatever order the
        // writer was given.
        EXPECT_TRUE(back == want);
        std::filesystem::remove(path);
    }
}

TEST(PngFileTest, RefusesAPictureOfTheWrongSize) {
    std::string error;
    // 63 bytes, one short of the 64 that 4 x 4 pixels need.
    const std::vector<std::uint8_t> rgba(4 * 4 * 4 - 1);
    EXPECT_FALSE(PngFile::Write(TempPng("short").string(), 4, 4, rgba, error));
    EXPECT_EQ(error, "no image to write");
    // The refusal must come before the file is created, so that no empty or partial picture is
    // left behind.
    EXPECT_FALSE(std::filesystem::exists(TempPng("short")));
}

}  // namespace
