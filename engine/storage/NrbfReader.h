#pragma once
// Reads one .NET binary-format message (as a .NET runtime's binary formatter writes it) into an
// NrbfValue graph. Hostile input fails with NrbfError, never with a crash, hang or unbounded
// allocation: every count is checked against the bytes left before anything is allocated.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/storage/NrbfValue.h"

namespace engine {

class NrbfReader {
public:
    // Deepest chain of objects (inline or by reference) from the root.
    static constexpr std::size_t MaxDepth = 64;
    // Most memory the decoded graph may take; bounds what runs of nulls and repeated class
    // layouts can expand a small file to.
    static constexpr std::uint64_t MaxDecodedBytes = std::uint64_t{64} << 20;

    // The root object with every reference resolved; shared objects stay shared.
    NrbfValue Read(std::span<const std::uint8_t> bytes) const;
};

}  // namespace engine
