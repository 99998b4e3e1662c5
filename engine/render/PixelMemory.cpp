#include "engine/render/PixelMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <utility>

namespace engine {

namespace {

// A picture of a few megabytes is first touched all at once (a drawn frame): in pages of this size
// the system zeroes it in a few faults instead of a thousand, where it offers such pages.
constexpr std::size_t kLargePage = std::size_t{2} << 20;

}  // namespace

PixelMemory::PixelMemory(std::size_t bytes) {
    if (bytes == 0) return;
    if (bytes < kLargePage) {
        void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (data == MAP_FAILED) return;
        data_ = data;
        bytes_ = bytes;
        return;
    }
    // Whole large pages on a large page's boundary: mapped with one large page to spare, and the
    // spare parts before and after given back.
    const std::size_t length = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* mapped = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return;
    auto* start = static_cast<char*>(mapped);
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(start);
    const std::size_t head = (kLargePage - at % kLargePage) % kLargePage;
    if (head > 0) munmap(start, head);
    munmap(start + head + length, kLargePage - head);
    data_ = start + head;
    bytes_ = length;
    madvise(data_, bytes_, MADV_HUGEPAGE);  // only advice: without it the memory is the same
}

PixelMemory::~PixelMemory() { Release(); }

PixelMemory::PixelMemory(PixelMemory&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}

PixelMemory& PixelMemory::operator=(PixelMemory&& other) noexcept {
    if (this != &other) {
        Release();
        data_ = std::exchange(other.data_, nullptr);
        bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
}

void PixelMemory::Release() {
    if (data_) munmap(data_, bytes_);
    data_ = nullptr;
    bytes_ = 0;
}

}  // namespace engine
