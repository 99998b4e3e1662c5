#pragma once
// Byte sink of the writer: the format's little-endian integers, length-prefixed strings and
// primitive values.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/NrbfRecordType.h"
#include "engine/storage/NrbfValue.h"

namespace engine {

class NrbfOutput {
public:
    void WriteByte(std::uint8_t value) { bytes_.push_back(value); }
    void WriteRecord(NrbfRecordType type) { WriteByte(static_cast<std::uint8_t>(type)); }
    void WriteInt32(std::int32_t value);
    // A size as the format's Int32; throws NrbfError beyond its range.
    void WriteCount(std::size_t count, std::string_view what);
    void WriteString(std::string_view text);
    void WritePrimitive(const NrbfPrimitive& value);

    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
