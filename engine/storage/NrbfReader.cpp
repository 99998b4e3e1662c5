/*
 * Reads a message in two stages. The parser takes the header and then records up to the end
 * record, storing each object in the object table by id and noting references without following
 * them, since they may point forward. It then has the table resolve the root object, which links
 * the graph. Libraries and class layouts are remembered by id because later records refer to them.
 * A depth limit bounds nested records, and a memory budget is charged before each object is
 * stored.
 */
#include "engine/storage/NrbfReader.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/storage/NrbfError.h"
#include "engine/storage/NrbfInput.h"
#include "engine/storage/NrbfObjectTable.h"
#include "engine/storage/NrbfRecordType.h"

namespace engine {

namespace {

using Record = NrbfRecordType;

// Member names and types of a class record, reused by later ClassWithId records.
struct Layout {
    // A class with its member names and types but no values yet. Copies of a Layout share it, and
    // each object starts as its own copy.
    std::shared_ptr<const NrbfClass> shape;
    std::uint64_t cost = 0;  // memory one object of this class takes
};

// One record read where a member value or array element belongs.
struct Slot {
    // Decides which field counts: value for Value, refId for Reference, nullCount for Nulls. The
    // defaults describe a single null.
    enum class Kind { Value, Reference, Nulls } kind = Kind::Nulls;
    NrbfValue value;
    std::int32_t refId = 0;
    std::size_t nullCount = 1;
    // Where the record's type byte stands, for error messages.
    std::size_t offset = 0;
};

// Codes of the records that define an object with its own id. ReadObject must handle each code
// accepted here; it sends those it does not name to ReadClass.
bool IsObjectRecord(std::uint8_t code) {
    switch (static_cast<Record>(code)) {
        case Record::ClassWithId:
        case Record::SystemClassWithMembers:
        case Record::ClassWithMembers:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes:
        case Record::BinaryObjectString:
        case Record::ArraySinglePrimitive:
        case Record::ArraySingleObject:
        case Record::ArraySingleString:
            return true;
        default:
            return false;
    }
}

// Holds the state of one message. The cursor, tables and budget are never reset, so a parser is
// good for a single Run.
class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : input_(bytes) {}

    NrbfValue Run() {
        ReadHeader();
        for (;;) {
            const std::size_t start = input_.Offset();
            const std::uint8_t code = input_.ReadByte("record type");
            // The only normal way out of the loop. A message that stops without an end record
            // fails in ReadByte as truncated.
            if (code == static_cast<std::uint8_t>(Record::MessageEnd)) break;
            if (code == static_cast<std::uint8_t>(Record::BinaryLibrary)) {
                ReadLibrary(start);
            } else if (IsObjectRecord(code)) {
                ReadObject(code, start, 0);
            } else {
                Fail("unexpected " + NrbfRecordName(code) + " at top level", start);
            }
        }
        // Waits until all records are read, because the header names the root before any object is
        // defined.
        if (!objects_.Contains(rootId_))
            Fail("root object id " + std::to_string(rootId_) + " is never defined", 0);
        return objects_.Resolve(rootId_, 0);
    }

private:
    [[noreturn]] void Fail(const std::string& message, std::size_t offset) const {
        input_.Fail(message, offset);
    }

    void ReadHeader() {
        const std::uint8_t code = input_.ReadByte("record type");
        if (code != static_cast<std::uint8_t>(Record::SerializedStreamHeader)) {
            Fail("message starts with " + NrbfRecordName(code) + ", not a serialization header", 0);
        }
        rootId_ = input_.ReadInt32("root id");
        // Not used, but it must be read to bring the cursor to the version numbers.
        input_.ReadInt32("header id");
        const std::int32_t major = input_.ReadInt32("major version");
        const std::int32_t minor = input_.ReadInt32("minor version");
        if (major != 1 || minor != 0) {
            Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor), 0);
        }
    }

    // Called at top level and from ReadSlot, since a library record may also stand just before a
    // member value.
    void ReadLibrary(std::size_t start) {
        const std::int32_t id = input_.ReadInt32("library id");
        std::string name = input_.ReadString("library name");
        if (!libraries_.emplace(id, std::move(name)).second) {
            Fail("duplicate library id " + std::to_string(id), start);
        }
    }

    // The lookup happens while a class record is being read, so a library must be defined before
    // the first class that names it.
    const std::string& Library(std::int32_t id, std::size_t offset) const {
        const auto found = libraries_.find(id);
        if (found == libraries_.end()) Fail("unknown library id " + std::to_string(id), offset);
        return found->second;
    }

    // Counts what an object will take in memory against the message-wide limit before allocating it,
    // so that runs of nulls and repeated class layouts cannot turn a small file into a huge graph.
    void Charge(std::uint64_t bytes, std::size_t offset) {
        // decodedBytes_ never exceeds the limit, so the subtraction cannot wrap, as a sum with a
        // huge charge could. With 10 bytes left, a charge of 10 passes and 11 throws.
        if (bytes > NrbfReader::MaxDecodedBytes - decodedBytes_) {
            Fail("decoded message would exceed " + std::to_string(NrbfReader::MaxDecodedBytes) + " bytes",
                 offset);
        }
        decodedBytes_ += bytes;
    }

    // Counts the texts as well as the structures, because each object gets its own copy of the
    // layout, names included.
    static std::uint64_t Cost(const NrbfClass& layout) {
        std::uint64_t cost = sizeof(NrbfClass) + layout.name.size() + layout.libraryName.size();
        for (const NrbfMember& member : layout.members) {
            cost +=
                sizeof(NrbfMember) + member.name.size() + member.typeName.size() + member.typeLibrary.size();
        }
        return cost;
    }

    // Reads an object-defining record whose type byte is already consumed; returns its id.
    std::int32_t ReadObject(std::uint8_t code, std::size_t start, std::size_t depth) {
        // Top-level records have depth 0 and each nesting adds 1 in ReadSlot. This bounds the
        // recursion between ReadObject and ReadSlot while the message is still being read.
        if (depth > NrbfReader::MaxDepth) {
            Fail("records nested deeper than " + std::to_string(NrbfReader::MaxDepth) + " levels", start);
        }
        switch (static_cast<Record>(code)) {
            case Record::BinaryObjectString: {
                const std::int32_t id = input_.ReadInt32("string object id");
                std::string text = input_.ReadString("string value");
                // Charged after the read, which is bounded by the bytes left in the message, but
                // before the string enters the table.
                Charge(sizeof(std::string) + text.size(), start);
                objects_.Add(id, MakeNrbfString(std::move(text)), start);
                return id;
            }
            case Record::ArraySinglePrimitive:
                return ReadPrimitiveArray(start);
            case Record::ArraySingleString:
                return ReadReferenceArray(start, depth, true);
            case Record::ArraySingleObject:
                return ReadReferenceArray(start, depth, false);
            // Both callers test the code with IsObjectRecord first, so only class records are left
            // here.
            default:
                return ReadClass(code, start, depth);
        }
    }

    // Takes the layout from an earlier record or from this one, copies it into a new object and
    // then reads the member values in the layout's order.
    std::int32_t ReadClass(std::uint8_t code, std::size_t start, std::size_t depth) {
        const Record record = static_cast<Record>(code);
        const std::int32_t id = input_.ReadInt32("class object id");
        Layout layout;
        // This record carries no layout, only the id of the class record that did. If object 7
        // names metadata id 3, it copies the layout of object 3; 7 itself is not entered in
        // metadata_, so later records must name 3 as well.
        if (record == Record::ClassWithId) {
            const std::size_t metadataOffset = input_.Offset();
            const std::int32_t metadataId = input_.ReadInt32("metadata id");
            const auto found = metadata_.find(metadataId);
            if (found == metadata_.end()) {
                Fail("ClassWithId record refers to object id " + std::to_string(metadataId) +
                         ", which is no earlier class record",
                     metadataOffset);
            }
            layout = found->second;
        } else {
            const bool withTypes = record == Record::ClassWithMembersAndTypes ||
                                   record == Record::SystemClassWithMembersAndTypes;
            const bool isSystem =
                record == Record::SystemClassWithMembers || record == Record::SystemClassWithMembersAndTypes;
            layout.shape = ReadClassLayout(withTypes, isSystem);
            layout.cost = Cost(*layout.shape);
            // Registered before the members are read, so an object nested in this one can already
            // reuse the layout.
            metadata_.emplace(id, layout);
        }
        Charge(layout.cost, start);
        auto object = std::make_shared<NrbfClass>(*layout.shape);
        // Added before its members because AddReference needs the entry to exist. The members are
        // still filled in below through the shared pointer.
        objects_.Add(id, object, start);
        for (std::size_t i = 0; i < object->members.size(); ++i) {
            NrbfMember& member = object->members[i];
            // Primitive members are stored as bare bytes with no record type in front, so they
            // must not go through ReadSlot.
            if (member.binaryType == NrbfBinaryType::Primitive) {
                member.value = input_.ReadPrimitive(member.primitiveType, "member value");
                continue;
            }
            const NrbfExpectation expect{member.binaryType, member.primitiveType};
            // false refuses runs of nulls: a member takes exactly one value.
            const Slot slot = ReadSlot(expect, false, depth);
            // The target may not have been read yet, so only the link is noted. Otherwise the slot
            // holds a typed primitive, or an empty value for a null.
            if (slot.kind == Slot::Kind::Reference)
                objects_.AddReference(id, i, slot.refId, slot.offset, expect);
            else
                member.value = slot.value;
        }
        return id;
    }

    // The parts are grouped by kind, not by member: class name, count, all names, all type codes,
    // all additional type details, then the library id. For members A and B the order is name A,
    // name B, type A, type B.
    std::shared_ptr<const NrbfClass> ReadClassLayout(bool withTypes, bool isSystem) {
        auto layout = std::make_shared<NrbfClass>();
        layout->name = input_.ReadString("class name");
        layout->isSystem = isSystem;
        const std::size_t count = static_cast<std::size_t>(input_.ReadCount("member count"));
        // A name takes at least its length byte, and a type code one more. A count of 1000 with
        // types therefore needs 2000 bytes to remain, and a false count fails before the resize.
        input_.Require(count * (withTypes ? 2 : 1), "member names and types");
        layout->members.resize(count);
        for (NrbfMember& member : layout->members) member.name = input_.ReadString("member name");
        if (withTypes) {
            for (NrbfMember& member : layout->members) {
                const std::size_t offset = input_.Offset();
                const std::uint8_t code = input_.ReadByte("member binary type");
                if (code > static_cast<std::uint8_t>(NrbfBinaryType::PrimitiveArray)) {
                    Fail("unknown binary type " + std::to_string(code) + " of member '" + member.name + "'",
                         offset);
                }
                member.binaryType = static_cast<NrbfBinaryType>(code);
            }
            // Needs its own loop, as these details begin only after the last member's type code.
            for (NrbfMember& member : layout->members) ReadAdditionalInfo(member);
        }
        if (!isSystem) {
            // Taken before the read so that an unknown library is reported at its id. System
            // classes have no such id, and reading one would shift everything after it.
            const std::size_t offset = input_.Offset();
            layout->libraryName = Library(input_.ReadInt32("library id"), offset);
        }
        return layout;
    }

    // Reads exactly what each type code calls for. The types in the default case have no extra
    // bytes, and taking any would put the cursor out of step.
    void ReadAdditionalInfo(NrbfMember& member) {
        switch (member.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                member.primitiveType = input_.ReadPrimitiveType("member primitive type");
                break;
            case NrbfBinaryType::SystemClass:
                member.typeName = input_.ReadString("member class name");
                break;
            case NrbfBinaryType::Class: {
                member.typeName = input_.ReadString("member class name");
                const std::size_t offset = input_.Offset();
                member.typeLibrary = Library(input_.ReadInt32("member class library id"), offset);
                break;
            }
            default:
                break;
        }
    }

    std::int32_t ReadPrimitiveArray(std::size_t start) {
        const std::int32_t id = input_.ReadInt32("array object id");
        const std::size_t length = static_cast<std::size_t>(input_.ReadCount("array length"));
        const NrbfPrimitiveType type = input_.ReadPrimitiveType("array element type");
        // Variable-size elements take at least one byte each.
        input_.Require(length * std::max<std::size_t>(1, NrbfPrimitiveSize(type)), "array elements");
        // The byte check above does not bound memory: a one-byte element becomes a whole
        // NrbfPrimitive. Charging here keeps the reserve below within the budget.
        Charge(std::uint64_t{length} * sizeof(NrbfPrimitive), start);
        auto array = std::make_shared<NrbfPrimitiveArray>();
        array->elementType = type;
        array->items.reserve(length);
        for (std::size_t i = 0; i < length; ++i)
            array->items.push_back(input_.ReadPrimitive(type, "array element"));
        // Can wait until the end, since the elements are bare values and hold no references to
        // register.
        objects_.Add(id, array, start);
        return id;
    }

    // ArraySingleString and ArraySingleObject: elements are records, with runs of nulls.
    std::int32_t ReadReferenceArray(std::size_t start, std::size_t depth, bool ofStrings) {
        const std::int32_t id = input_.ReadInt32("array object id");
        const std::size_t length = static_cast<std::size_t>(input_.ReadCount("array length"));
        // Charges the full declared length at once, because bytes in the message say little about
        // it: a single null-run record of 5 bytes can fill a million elements.
        Charge(std::uint64_t{length} * (ofStrings ? sizeof(NrbfString) : sizeof(NrbfValue)), start);
        // Each element record takes at least one byte, so more room than the remaining bytes is
        // needed only for null runs, and resize provides that as they come.
        const std::size_t reserve = std::min(length, input_.Remaining());
        auto strings = std::make_shared<NrbfStringArray>();
        auto objects = std::make_shared<NrbfObjectArray>();
        if (ofStrings) {
            // The array enters the table while still empty, so that AddReference can find it
            // during the loop.
            objects_.Add(id, strings, start);
            strings->items.reserve(reserve);
        } else {
            objects_.Add(id, objects, start);
            objects->items.reserve(reserve);
        }
        const NrbfExpectation expect{ofStrings ? NrbfBinaryType::String : NrbfBinaryType::Object};
        std::size_t filled = 0;
        while (filled < length) {
            const Slot slot = ReadSlot(expect, true, depth);
            const std::size_t count = slot.kind == Slot::Kind::Nulls ? slot.nullCount : 1;
            // filled is below length here, so the subtraction cannot wrap. With 3 of 5 elements
            // filled, a run of 2 fits and a run of 3 throws.
            if (count > length - filled) {
                Fail("run of " + std::to_string(count) + " nulls overruns array " + std::to_string(id) +
                         " of " + std::to_string(length) + " elements",
                     slot.offset);
            }
            // Must use filled before it advances, as it is the index of this element.
            if (slot.kind == Slot::Kind::Reference)
                objects_.AddReference(id, filled, slot.refId, slot.offset, expect);
            // A string element is either null or a reference, so an empty entry is enough until
            // Resolve stores the text. Object elements may also be typed primitives, which is why
            // slot.value is passed for them; for a reference it is an empty placeholder.
            if (ofStrings)
                strings->items.resize(filled + count);
            else
                objects->items.resize(filled + count, slot.value);
            filled += count;
        }
        return id;
    }

    // One value record where a member value or array element belongs; nested objects are read and
    // given as references to their ids.
    Slot ReadSlot(const NrbfExpectation& expect, bool inArray, std::size_t depth) {
        // Repeats only after a library record, which defines a name but is not itself a value.
        for (;;) {
            Slot slot;
            slot.offset = input_.Offset();
            const std::uint8_t code = input_.ReadByte("record type");
            switch (static_cast<Record>(code)) {
                case Record::BinaryLibrary:
                    ReadLibrary(slot.offset);
                    continue;
                case Record::ObjectNull:
                    // The untouched defaults already mean one null.
                    return slot;
                case Record::ObjectNullMultiple256:
                case Record::ObjectNullMultiple:
                    if (!inArray) Fail("run of nulls outside an array", slot.offset);
                    // The short form holds its count in one byte, the long form in an Int32 that
                    // must not be negative.
                    slot.nullCount = code == static_cast<std::uint8_t>(Record::ObjectNullMultiple256)
                                         ? input_.ReadByte("null count")
                                         : static_cast<std::size_t>(input_.ReadCount("null count"));
                    // Ensures that each slot moves the array loop forward by at least one element.
                    if (slot.nullCount == 0) Fail("run of zero nulls", slot.offset);
                    return slot;
                case Record::MemberReference:
                    slot.kind = Slot::Kind::Reference;
                    slot.refId = input_.ReadInt32("referenced object id");
                    return slot;
                case Record::MemberPrimitiveTyped:
                    // Only a slot declared as Object needs the type spelled out with the value.
                    // Members declared Primitive are read bare in ReadClass and never reach this
                    // method.
                    if (expect.type != NrbfBinaryType::Object) {
                        Fail("typed primitive where a " + DescribeNrbfExpectation(expect) + " belongs",
                             slot.offset);
                    }
                    slot.kind = Slot::Kind::Value;
                    // The inner call runs first and consumes the type code, leaving the cursor at
                    // the value.
                    slot.value =
                        input_.ReadPrimitive(input_.ReadPrimitiveType("primitive type"), "primitive value");
                    return slot;
                default:
                    if (!IsObjectRecord(code)) {
                        Fail("unexpected " + NrbfRecordName(code) + " where a " +
                                 DescribeNrbfExpectation(expect) + " belongs",
                             slot.offset);
                    }
                    slot.kind = Slot::Kind::Reference;
                    // Reads the nested object whole and hands back its id. An inline string with
                    // id 4 is thus treated like a reference to object 4, and its kind is checked
                    // against the declared type in Resolve.
                    slot.refId = ReadObject(code, slot.offset, depth + 1);
                    return slot;
            }
        }
    }

    NrbfInput input_;
    std::int32_t rootId_ = 0;
    NrbfObjectTable objects_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // Keyed by the object id of the class record that spelled the layout out.
    std::unordered_map<std::int32_t, Layout> metadata_;
    // Sum of all charges so far; Charge keeps it at or below MaxDecodedBytes.
    std::uint64_t decodedBytes_ = 0;
};

}  // namespace

NrbfValue NrbfReader::Read(std::span<const std::uint8_t> bytes) const {
    // A new parser for each call, so nothing carries over from one message to the next.
    return Parser(bytes).Run();
}

}  // namespace engine
