#pragma once
// Pixel memory that the system zeroes page by page as it is first touched, so a picture nobody
// draws into costs no writes at all. (An SDL surface clears its own pixels byte by byte when it is
// made: 3.7 MB written for a 1280x720 headless target that a run without captures never draws.)
// A picture of 2 MB or more lies in large pages where the system has them, so its first drawing
// faults a few times rather than once every 4 KB.
#include <cstddef>

namespace engine {

class PixelMemory {
public:
    PixelMemory() = default;
    // Empty when the system has no memory to give.
    explicit PixelMemory(std::size_t bytes);
    ~PixelMemory();
    PixelMemory(const PixelMemory&) = delete;
    PixelMemory& operator=(const PixelMemory&) = delete;
    PixelMemory(PixelMemory&& other) noexcept;
    PixelMemory& operator=(PixelMemory&& other) noexcept;

    void* Data() const { return data_; }
    explicit operator bool() const { return data_ != nullptr; }

private:
    void Release();

    void* data_ = nullptr;
    std::size_t bytes_ = 0;
};

}  // namespace engine
