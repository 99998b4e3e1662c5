/*
 * Keeps one 32-bit mask per layer, where bit b of row a says whether the two collide. Writes set
 * both mirrored bits and raise a version that callers compare to notice changes.
 */
#include "engine/physics/detail/LayerCollisionMatrix.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/ProcessState.h"

namespace engine::detail {

namespace {

struct MatrixState {
    std::array<std::uint32_t, LayerCollisionMatrix::LayerCount> rows;
    std::uint64_t version = 0;
    MatrixState() { rows.fill(~0u); }
};

// Function-local so it is built on first use, after the reset registry exists.
MatrixState& State() {
    static ProcessLocal<MatrixState> state;
    return state.Value();
}

void CheckLayer(int layer) {
    if (layer < 0 || layer >= LayerCollisionMatrix::LayerCount)
        throw std::out_of_range("layer must be 0-31, got " + std::to_string(layer));
}

}  // namespace

// An out-of-range layer collides with nothing here, while SetIgnore throws for it.
bool LayerCollisionMatrix::Collides(int a, int b) {
    if (a < 0 || a >= LayerCount || b < 0 || b >= LayerCount) return false;
    return (State().rows[static_cast<size_t>(a)] >> b) & 1u;
}

void LayerCollisionMatrix::SetIgnore(int a, int b, bool ignore) {
    CheckLayer(a);
    CheckLayer(b);
    auto& s = State();
    // Ignoring layers 1 and 3 clears bit 3 of row 1, then bit 1 of row 3.
    auto set = [&](int row, int bit) {
        std::uint32_t mask = 1u << bit;
        auto& r = s.rows[static_cast<size_t>(row)];
        r = ignore ? (r & ~mask) : (r | mask);
    };
    set(a, b);
    set(b, a);
    // Raised even when the bits already had the wanted value.
    ++s.version;
}

std::uint64_t LayerCollisionMatrix::Version() { return State().version; }

}  // namespace engine::detail
