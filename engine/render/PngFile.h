#pragma once
// Writes and reads 8-bit RGBA PNG files (rows from the top down).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngFile {
public:
    // False with a reason in `error` when the file cannot be written.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                      std::string& error);
    // The bytes of a pixel in memory: r, g, b, a, or b, g, r, a (a 32-bit ARGB pixel on a
    // little-endian machine, as SDL keeps its surfaces).
    enum class Order { Rgba, Bgra };
    // The same from rows `pitch` bytes apart, read where they are.
    static bool Write(const std::string& path, int width, int height, const std::uint8_t* pixels, std::size_t pitch,
                      Order order, std::string& error);
    // False with a reason in `error` when the file is missing or not a PNG.
    static bool Read(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
                     std::string& error);
};

}  // namespace engine
