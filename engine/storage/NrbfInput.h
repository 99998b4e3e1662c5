#pragma once
// Bounds-checked cursor over a .NET binary-format message: every read checks the remaining bytes
// first and fails with NrbfError naming what was being read and where.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/storage/NrbfValue.h"

namespace engine {

class NrbfInput {
public:
    explicit NrbfInput(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }

    std::uint8_t ReadByte(std::string_view what);
    std::int32_t ReadInt32(std::string_view what);
    // A count or length: an Int32 that must not be negative.
    std::int32_t ReadCount(std::string_view what);
    // Length-prefixed (7-bit variable length, at most 5 bytes) UTF-8 bytes.
    std::string ReadString(std::string_view what);
    NrbfPrimitive ReadPrimitive(NrbfPrimitiveType type, std::string_view what);
    NrbfPrimitiveType ReadPrimitiveType(std::string_view what);

    // Throws unless `size` bytes remain.
    void Require(std::size_t size, std::string_view what) const;
    [[noreturn]] void Fail(const std::string& message, std::size_t offset) const;

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace engine
