#pragma once
// Writes an NrbfValue graph as one .NET binary-format message, record for record as a .NET
// runtime's binary formatter writes the same objects: object ids in the order the formatter hands
// them out, a shared string or array written once and referenced after, runs of nulls in arrays as
// run-length null records, and each class's member list written once and referred to after.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/NrbfValue.h"

namespace engine {

class NrbfWriter {
public:
    // Every non-system class is written as a class of this module's library.
    explicit NrbfWriter(std::string_view moduleName);

    // `root` is a class, string or array. Throws NrbfError when a member's value does not match its
    // declared type, or a size is beyond the format's range.
    std::vector<std::uint8_t> Write(const NrbfValue& root) const;

    // "<module>, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"
    static std::string LibraryDisplayName(std::string_view moduleName);

private:
    std::string libraryName_;
};

}  // namespace engine
