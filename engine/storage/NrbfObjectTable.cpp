/*
 * Keeps the objects of a message by id, each with a list of slots that wait for another object,
 * and links them on request. An object must be added before its references are, but the objects
 * they name may arrive later. Resolve starts at one object and goes depth first, checking each
 * target against the slot's declared type before storing it. The state in each entry lets a shared
 * object be filled in once and reveals a cycle.
 */
#include "engine/storage/NrbfObjectTable.h"

#include <utility>

#include "engine/storage/NrbfError.h"
#include "engine/storage/NrbfReader.h"

namespace engine {

namespace {

// Compares kinds, not class names: a slot declared as either sort of class takes any class object.
// Only a primitive array is looked at more closely, for its element type.
bool Fits(const NrbfExpectation& expect, const NrbfValue& value) {
    switch (expect.type) {
        case NrbfBinaryType::String:
            return value.Kind() == NrbfKind::String;
        case NrbfBinaryType::StringArray:
            return value.Kind() == NrbfKind::StringArray;
        case NrbfBinaryType::ObjectArray:
            return value.Kind() == NrbfKind::ObjectArray;
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class:
            return value.Kind() == NrbfKind::Class;
        case NrbfBinaryType::PrimitiveArray:
            return value.Kind() == NrbfKind::PrimitiveArray &&
                   value.AsPrimitiveArray()->elementType == expect.primitive;
        case NrbfBinaryType::Object:
            return true;
        case NrbfBinaryType::Primitive:
            return false;  // primitives are stored bare, never referred to
    }
    return false;
}

}  // namespace

std::string DescribeNrbfExpectation(const NrbfExpectation& expect) {
    if (expect.type == NrbfBinaryType::PrimitiveArray) {
        return "PrimitiveArray of " + std::string(NrbfPrimitiveName(expect.primitive));
    }
    return std::string(NrbfBinaryTypeName(expect.type));
}

void NrbfObjectTable::Add(std::int32_t id, NrbfValue object, std::size_t offset) {
    // try_emplace leaves an existing entry untouched, so a repeated id is reported and never
    // replaces the first object.
    if (!objects_.try_emplace(id, Entry{std::move(object), {}, offset}).second) {
        throw NrbfError("duplicate object id " + std::to_string(id), offset);
    }
}

void NrbfObjectTable::AddReference(std::int32_t id, std::size_t index, std::int32_t refId, std::size_t offset,
                                   const NrbfExpectation& expect) {
    // at() throws std::out_of_range if object `id` has not been added. `refId` is not looked up
    // until Resolve, which is what permits forward references.
    objects_.at(id).references.push_back({index, refId, offset, expect});
}

NrbfValue NrbfObjectTable::Resolve(std::int32_t id, std::size_t offset) {
    return Resolve(id, offset, 0);
}

NrbfValue NrbfObjectTable::Resolve(std::int32_t id, std::size_t offset, std::size_t depth) {
    const auto found = objects_.find(id);
    if (found == objects_.end())
        throw NrbfError("reference to unknown object id " + std::to_string(id), offset);
    // The reference stays valid through the recursion because resolving adds no entries to the
    // map.
    Entry& entry = found->second;
    // With 1 -> 2, 1 -> 3 and 3 -> 2, object 2 is filled in on the first visit and returned from
    // here on the second.
    if (entry.state == State::Resolved) return entry.value;
    if (entry.state == State::Visiting) {
        throw NrbfError("reference cycle through object id " + std::to_string(id), offset);
    }
    // Recursion depth is bounded here, so hostile chains cannot exhaust the stack.
    if (depth > NrbfReader::MaxDepth) {
        throw NrbfError("objects nested deeper than " + std::to_string(NrbfReader::MaxDepth) + " levels",
                        entry.offset);
    }
    // Set before following any reference, so a path that leads back here meets Visiting and throws
    // instead of recursing again.
    entry.state = State::Visiting;
    for (const Reference& reference : entry.references) {
        // Passes the offset of the referring record, so an unknown id or a cycle is reported at
        // the place that names it.
        NrbfValue target = Resolve(reference.refId, reference.offset, depth + 1);
        if (!Fits(reference.expect, target)) {
            throw NrbfError(SlotName(entry, id, reference.index) + " expects a " +
                                DescribeNrbfExpectation(reference.expect) + ", found a " +
                                std::string(NrbfKindName(target.Kind())) + " (object id " +
                                std::to_string(reference.refId) + ")",
                            reference.offset);
        }
        switch (entry.value.Kind()) {
            case NrbfKind::Class:
                entry.value.AsClass()->members[reference.index].value = std::move(target);
                break;
            case NrbfKind::StringArray:
                // AsString relies on the check above: the reader registers string array elements
                // with a String expectation.
                entry.value.AsStringArray()->items[reference.index] = target.AsString();
                break;
            case NrbfKind::ObjectArray:
                entry.value.AsObjectArray()->items[reference.index] = std::move(target);
                break;
            default:
                break;
        }
    }
    entry.state = State::Resolved;
    return entry.value;
}

// Names a slot for the error text: a class slot by its member and class names, an array slot by
// its index and the array's id.
std::string NrbfObjectTable::SlotName(const Entry& entry, std::int32_t id, std::size_t index) {
    if (entry.value.Kind() == NrbfKind::Class) {
        const NrbfClass& object = *entry.value.AsClass();
        return "member '" + object.members[index].name + "' of " + object.name;
    }
    return "element " + std::to_string(index) + " of array " + std::to_string(id);
}

}  // namespace engine
