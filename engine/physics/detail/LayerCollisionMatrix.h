#pragma once
// Which layers collide with which: process-wide, all pairs on at the start of each engine.
#include <cstdint>

namespace engine::detail {

class LayerCollisionMatrix {
public:
    static constexpr int LayerCount = 32;

    static bool Collides(int a, int b);
    // Symmetric; throws std::out_of_range for a layer outside 0-31.
    static void SetIgnore(int a, int b, bool ignore);
    // Bumped on every change, so a world can tell its cached contacts are stale.
    static std::uint64_t Version();
};

}  // namespace engine::detail
