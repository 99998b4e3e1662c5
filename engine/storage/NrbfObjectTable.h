#pragma once
// The objects of a message being read, by id, with the references between them still open. Once
// every record is read, Resolve fills them in depth first, refusing unknown ids, cycles, nesting
// deeper than the reader's limit and references to objects of the wrong kind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/storage/NrbfValue.h"

namespace engine {

// What a member value or array element may hold: the member's declared type.
struct NrbfExpectation {
    NrbfBinaryType type = NrbfBinaryType::Object;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::Int32;  // of a PrimitiveArray
};

// "StringArray", "PrimitiveArray of Int32".
std::string DescribeNrbfExpectation(const NrbfExpectation& expect);

class NrbfObjectTable {
public:
    // `object` is a string, class or array; throws NrbfError on a duplicate id.
    void Add(std::int32_t id, NrbfValue object, std::size_t offset);
    bool Contains(std::int32_t id) const { return objects_.contains(id); }
    // Member or element `index` of object `id` is object `refId`, referred to by the record at `offset`.
    void AddReference(std::int32_t id, std::size_t index, std::int32_t refId, std::size_t offset,
                      const NrbfExpectation& expect);
    // Object `id` with every reference it reaches filled in; `offset` is where it was referred to.
    NrbfValue Resolve(std::int32_t id, std::size_t offset);

private:
    struct Reference {
        std::size_t index;
        std::int32_t refId;
        std::size_t offset;
        NrbfExpectation expect;
    };
    enum class State { Parsed, Visiting, Resolved };
    struct Entry {
        NrbfValue value;
        std::vector<Reference> references;
        std::size_t offset;
        State state = State::Parsed;
    };

    NrbfValue Resolve(std::int32_t id, std::size_t offset, std::size_t depth);
    static std::string SlotName(const Entry& entry, std::int32_t id, std::size_t index);

    std::unordered_map<std::int32_t, Entry> objects_;
};

}  // namespace engine
