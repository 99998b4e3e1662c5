// --window-size: headless it sets the size of the picture the game draws and saves; a size that is
// not WIDTHxHEIGHT, or out of range, is refused before anything starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

testing_support::GameOutput RunGame(const std::vector<std::string>& args) {
    return testing_support::RunGame(args, testing_support::EnvironmentWithoutDisplay());
}

// The width and height in a PNG file's header.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto be = [&](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 | std::uint32_t{header[at + 2]} << 8 |
               std::uint32_t{header[at + 3]};
    };
    return {be(16), be(20)};
}

TEST(WindowSizeFlag, HeadlessTheScreenshotHasTheGivenSize) {
    const fs::path dir = fs::temp_directory_path() / ("window-size-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (auto [w, h] : {std::pair{1024u, 768u}, std::pair{2560u, 1080u}}) {
        const fs::path shot = dir / ("shot-" + std::to_string(w) + ".png");
        auto r = RunGame({"--headless", "--frames", "3", "--data-dir", (dir / "data").string(), "--window-size",
                      std::to_string(w) + "x" + std::to_string(h), "--screenshot", shot.string()});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_EQ(PngSize(shot), (std::pair{w, h}));
    }
    fs::remove_all(dir);
}

TEST(WindowSizeFlag, ABadSizeIsRefused) {
    for (const char* size : {"1280", "1280x", "x720", "12a0x720", "10x10", "9000x720"}) {
        auto r = RunGame({"--headless", "--frames", "1", "--window-size", size});
        EXPECT_EQ(r.exitCode, 2) << size << ": " << r.output;
        EXPECT_NE(r.output.find("--window-size"), std::string::npos) << size << ": " << r.output;
    }
}

}  // namespace
