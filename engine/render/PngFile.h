#pragma once
// Writes and reads 8-bit RGBA PNG files (rows from the top down).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngFile {
public:
    // False with a reason in `error` when the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                      std::string& error);
    // False with a reason in `error` when the file is missing or not a PNG.
    static bool Read(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
                     std::string& error);
};

}  // namespace engine
