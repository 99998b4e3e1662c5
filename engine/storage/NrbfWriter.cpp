/*
 * Turns a graph of NrbfValue objects into one .NET binary-format message held in memory. Each
 * write builds a fresh session, numbers the root first and then works through a queue: writing an
 * object puts references in its members or elements, and classes and arrays met for the first time
 * join the back of the queue. Strings are the exception and go inline where they are first met.
 * The byte order depends on the order in which ids are drawn, so moving an id lookup changes the
 * output even when the graph is the same.
 */
#include "engine/storage/NrbfWriter.h"

#include <deque>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/storage/NrbfError.h"
#include "engine/storage/NrbfOutput.h"
#include "engine/storage/NrbfRecordType.h"

namespace engine {

namespace {

using Record = NrbfRecordType;

// Object ids as the .NET formatter hands them out: each lookup of an object other than the one
// looked up just before uses up an id, even when the object already has one. A string met again
// therefore leaves a gap in the ids; reproducing that keeps the files byte-identical.
class IdTable {
public:
    struct Result {
        std::int32_t id;
        bool isNew;
    };

    // Looking up A, B, A, C in that order gives 1, 2, 1 and 4: the second A draws 3 and drops it
    // because its entry already exists. The root check in Run keeps a null pointer from being the
    // first lookup, where it would match the initial previous_.
    Result Get(const void* object) {
        // Two lookups of the same object in a row return here and draw no id, so A, A, B gives 1,
        // 1, 2.
        if (object == previous_) return {previousId_, false};
        // Checked before the increment below, which would otherwise overflow a signed integer. The
        // largest 32-bit value itself is not handed out.
        if (next_ == std::numeric_limits<std::int32_t>::max()) throw NrbfError("too many objects to number");
        // The increment happens while the arguments are evaluated, so next_ moves on whether or
        // not try_emplace inserts anything. Testing for the object first and incrementing only on
        // insertion would close the gaps.
        const auto [entry, added] = ids_.try_emplace(object, next_++);
        previous_ = object;
        previousId_ = entry->second;
        return {entry->second, added};
    }

    // Reads an id without drawing one or touching previous_, so it leaves the numbering alone. The
    // object must have been through Get already; at() throws std::out_of_range otherwise.
    std::int32_t Known(const void* object) const { return ids_.at(object); }

private:
    // Keyed by address, not content: two equal strings at different addresses count as two
    // objects. The graph must not change during a write, or an address could come to stand for
    // something else.
    std::unordered_map<const void*, std::int32_t> ids_;
    const void* previous_ = nullptr;
    std::int32_t previousId_ = 0;
    std::int32_t next_ = 1;
};

// Decides whether a later object can point back to an earlier member list. Values are ignored, but
// the order of members counts, because values are written by position with no names beside them.
bool SameLayout(const NrbfClass& a, const NrbfClass& b) {
    if (a.name != b.name || a.isSystem != b.isSystem || a.members.size() != b.members.size()) return false;
    for (std::size_t i = 0; i < a.members.size(); ++i) {
        const NrbfMember& x = a.members[i];
        const NrbfMember& y = b.members[i];
        if (x.name != y.name || x.binaryType != y.binaryType || x.typeName != y.typeName) return false;
        // The primitive type is written only for these two declared types. For the others it has
        // no effect on the output, so a difference there must not force a second member list.
        const bool typed =
            x.binaryType == NrbfBinaryType::Primitive || x.binaryType == NrbfBinaryType::PrimitiveArray;
        if (typed && x.primitiveType != y.primitiveType) return false;
    }
    return true;
}

// Whether a non-null value may stand in a member of this declared type.
bool Fits(const NrbfMember& member, const NrbfValue& value) {
    switch (member.binaryType) {
        case NrbfBinaryType::Primitive:
            return value.Kind() == NrbfKind::Primitive && value.AsPrimitive().Type() == member.primitiveType;
        case NrbfBinaryType::String:
            return value.Kind() == NrbfKind::String;
        // A member declared as a plain object takes any kind, primitives included; WriteValue then
        // writes the type next to the value.
        case NrbfBinaryType::Object:
            return true;
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class:
            return value.Kind() == NrbfKind::Class;
        case NrbfBinaryType::ObjectArray:
            return value.Kind() == NrbfKind::ObjectArray;
        case NrbfBinaryType::StringArray:
            return value.Kind() == NrbfKind::StringArray;
        case NrbfBinaryType::PrimitiveArray:
            return value.Kind() == NrbfKind::PrimitiveArray &&
                   value.AsPrimitiveArray()->elementType == member.primitiveType;
    }
    return false;
}

// The state of a single message: its ids, its pending objects and the member lists already
// written. None of it may carry over to another message, so a session serves for one Run, which
// ends by taking the bytes out of out_.
class Session {
public:
    explicit Session(const std::string& libraryName) : libraryName_(libraryName) {}

    std::vector<std::uint8_t> Run(const NrbfValue& root) {
        if (root.Identity() == nullptr) {
            throw NrbfError("the root must be a class, string or array, not a " +
                            std::string(NrbfKindName(root.Kind())));
        }
        // The root must be numbered before anything else, which makes its id 1. For a root class
        // outside the system library, the library then takes 2 and a string in its first member
        // takes 3.
        const std::int32_t rootId = ids_.Get(root.Identity()).id;
        out_.WriteRecord(Record::SerializedStreamHeader);
        out_.WriteInt32(rootId);
        out_.WriteInt32(-1);  // no header object
        out_.WriteInt32(1);
        out_.WriteInt32(0);
        queue_.push_back(root);
        while (!queue_.empty()) {
            // Moved into a local and popped before writing, since WriteObject may append to the
            // queue.
            const NrbfValue object = std::move(queue_.front());
            queue_.pop_front();
            // The object drew its id when it was queued. Calling Get again here could use up
            // another id and shift all the later ones.
            WriteObject(object, ids_.Known(object.Identity()));
        }
        out_.WriteRecord(Record::MessageEnd);
        return out_.Take();
    }

private:
    void WriteObject(const NrbfValue& object, std::int32_t id) {
        switch (object.Kind()) {
            // Only a root string gets here, because WriteValue writes other strings inline and
            // does not queue them.
            case NrbfKind::String:
                out_.WriteRecord(Record::BinaryObjectString);
                out_.WriteInt32(id);
                out_.WriteString(*object.AsString());
                break;
            case NrbfKind::Class:
                WriteClass(*object.AsClass(), id);
                break;
            case NrbfKind::StringArray:
                WriteStringArray(*object.AsStringArray(), id);
                break;
            case NrbfKind::PrimitiveArray:
                WritePrimitiveArray(*object.AsPrimitiveArray(), id);
                break;
            case NrbfKind::ObjectArray:
                WriteObjectArray(*object.AsObjectArray(), id);
                break;
            default:
                break;
        }
    }

    // The module's library record goes out the first time a class needs it, before that class's record.
    std::int32_t LibraryId() {
        if (!libraryId_) {
            // The address of the name serves as the key, so the library shares one number sequence
            // with the objects. The id is kept in libraryId_, and later calls neither draw an id
            // nor disturb previous_.
            libraryId_ = ids_.Get(&libraryName_).id;
            out_.WriteRecord(Record::BinaryLibrary);
            out_.WriteInt32(*libraryId_);
            out_.WriteString(libraryName_);
        }
        return *libraryId_;
    }

    void WriteClass(const NrbfClass& object, std::int32_t id) {
        // Members not declared primitive are checked before any byte of this class is written;
        // null is accepted for them. Primitive members are checked in the last loop, where null is
        // refused as well.
        for (const NrbfMember& member : object.members) {
            if (member.binaryType != NrbfBinaryType::Primitive && !member.value.IsNull() &&
                !Fits(member, member.value)) {
                throw NrbfError("cannot write member '" + member.name + "' of " + object.name +
                                ": declared " + std::string(NrbfBinaryTypeName(member.binaryType)) +
                                ", holds a " + std::string(NrbfKindName(member.value.Kind())));
            }
        }
        // As the formatter does: the class's own library, then those of its members' classes.
        if (!object.isSystem) LibraryId();
        // These ids must be settled before the member values draw theirs. A null member declared
        // as a class counts too, because its entry in the member list carries the library id even
        // without an object.
        for (const NrbfMember& member : object.members) {
            const NrbfValue& value = member.value;
            const bool userClassValue = value.Kind() == NrbfKind::Class && !value.AsClass()->isSystem;
            if (userClassValue || (value.IsNull() && member.binaryType == NrbfBinaryType::Class)) LibraryId();
        }
        WriteClassRecord(object, id);
        for (const NrbfMember& member : object.members) {
            if (member.binaryType == NrbfBinaryType::Primitive) {
                if (!Fits(member, member.value)) {
                    const NrbfValue& value = member.value;
                    throw NrbfError("cannot write member '" + member.name + "' of " + object.name +
                                    ": declared " + std::string(NrbfPrimitiveName(member.primitiveType)) +
                                    ", holds a " +
                                    std::string(value.Kind() == NrbfKind::Primitive
                                                    ? NrbfPrimitiveName(value.AsPrimitive().Type())
                                                    : NrbfKindName(value.Kind())));
                }
                // Written bare, with no record or type byte, since the member list already gives
                // the type. A primitive in a member declared as an object goes through WriteValue
                // and gets both.
                out_.WritePrimitive(member.value.AsPrimitive());
            } else if (member.value.IsNull()) {
                // Each null member takes a record of its own; runs of nulls are only joined in
                // arrays.
                out_.WriteRecord(Record::ObjectNull);
            } else {
                WriteValue(member.value);
            }
        }
    }

    void WriteClassRecord(const NrbfClass& object, std::int32_t id) {
        // If an object with id 1 wrote the member list, a later object with id 5 and the same
        // layout writes just 5 and 1, and its values follow. The number stored is that of the
        // object that carried the list, not of the latest one to use it.
        for (const auto& [layout, layoutId] : layouts_) {
            if (SameLayout(*layout, object)) {
                out_.WriteRecord(Record::ClassWithId);
                out_.WriteInt32(id);
                out_.WriteInt32(layoutId);
                return;
            }
        }
        // Holds a bare pointer into the caller's graph, so that object has to stay alive and
        // unchanged until Run returns.
        layouts_.emplace_back(&object, id);
        out_.WriteRecord(object.isSystem ? Record::SystemClassWithMembersAndTypes
                                         : Record::ClassWithMembersAndTypes);
        out_.WriteInt32(id);
        out_.WriteString(object.name);
        out_.WriteCount(object.members.size(), "member count");
        // Three separate passes: all names, then all type bytes, then the extra type details.
        // Merging them into one loop would interleave the fields and make the record unreadable.
        for (const NrbfMember& member : object.members) out_.WriteString(member.name);
        for (const NrbfMember& member : object.members)
            out_.WriteByte(static_cast<std::uint8_t>(member.binaryType));
        for (const NrbfMember& member : object.members) {
            switch (member.binaryType) {
                case NrbfBinaryType::Primitive:
                case NrbfBinaryType::PrimitiveArray:
                    out_.WriteByte(static_cast<std::uint8_t>(member.primitiveType));
                    break;
                case NrbfBinaryType::SystemClass:
                    out_.WriteString(DeclaredClass(object, member));
                    break;
                case NrbfBinaryType::Class:
                    out_.WriteString(DeclaredClass(object, member));
                    out_.WriteInt32(LibraryId());
                    break;
                // Strings, plain objects, object arrays and string arrays are fully described by
                // their type byte and add nothing here.
                default:
                    break;
            }
        }
        // WriteClass has already called LibraryId for such a class, so this returns the stored id
        // and no library record lands in the middle of this one.
        if (!object.isSystem) out_.WriteInt32(LibraryId());
    }

    // Required rather than taken from the value: the member list is shared by every later object of
    // the class through ClassWithId, whatever those objects hold.
    static const std::string& DeclaredClass(const NrbfClass& object, const NrbfMember& member) {
        if (member.typeName.empty()) {
            throw NrbfError("member '" + member.name + "' of " + object.name + " names no class type");
        }
        return member.typeName;
    }

    // A member value or array element that is not null: inline primitive, string, or reference.
    void WriteValue(const NrbfValue& value) {
        switch (value.Kind()) {
            case NrbfKind::Primitive:
                out_.WriteRecord(Record::MemberPrimitiveTyped);
                out_.WriteByte(static_cast<std::uint8_t>(value.AsPrimitive().Type()));
                out_.WritePrimitive(value.AsPrimitive());
                break;
            case NrbfKind::String: {
                const NrbfString& text = value.AsString();
                // The first meeting writes the text with its id, and later ones only refer to it.
                // The lookup itself may use up an id even when a reference is the result.
                const IdTable::Result id = ids_.Get(text.get());
                if (id.isNew) {
                    out_.WriteRecord(Record::BinaryObjectString);
                    out_.WriteInt32(id.id);
                    out_.WriteString(*text);
                } else {
                    WriteReference(id.id);
                }
                break;
            }
            default: {
                // Classes and arrays follow later in the message, in the order first met.
                const IdTable::Result id = ids_.Get(value.Identity());
                // Queued on first meeting only, which keeps shared objects from being written
                // twice and lets cycles end: a member pointing back to the root finds the root's
                // id and becomes a plain reference.
                if (id.isNew) queue_.push_back(value);
                WriteReference(id.id);
            }
        }
    }

    void WriteReference(std::int32_t id) {
        out_.WriteRecord(Record::MemberReference);
        out_.WriteInt32(id);
    }

    // Array elements: nulls are counted and written as one run before the next element.
    void WriteElement(const NrbfValue& value, std::size_t& nulls) {
        if (value.IsNull()) {
            ++nulls;
            return;
        }
        FlushNulls(nulls);
        WriteValue(value);
    }

    // Picks the record by length: one null has its own record, 2 to 255 fit a one-byte count, and
    // longer runs take the wider count. Zero writes nothing, so it can be called before every
    // element.
    void FlushNulls(std::size_t& nulls) {
        if (nulls == 1) {
            out_.WriteRecord(Record::ObjectNull);
        } else if (nulls > 1 && nulls < 256) {
            out_.WriteRecord(Record::ObjectNullMultiple256);
            out_.WriteByte(static_cast<std::uint8_t>(nulls));
        } else if (nulls >= 256) {
            out_.WriteRecord(Record::ObjectNullMultiple);
            out_.WriteCount(nulls, "run of nulls");
        }
        // Without the reset, the next element would write the same run again.
        nulls = 0;
    }

    void WriteStringArray(const NrbfStringArray& array, std::int32_t id) {
        out_.WriteRecord(Record::ArraySingleString);
        out_.WriteInt32(id);
        out_.WriteCount(array.items.size(), "array length");
        std::size_t nulls = 0;
        for (const NrbfString& item : array.items) WriteElement(item, nulls);
        // Writes the nulls at the end of the array, which no later element would flush. The items
        // null, null, "a", null give a run of 2, the string, and a single null record, which add
        // up to the length of 4.
        FlushNulls(nulls);
    }

    void WriteObjectArray(const NrbfObjectArray& array, std::int32_t id) {
        out_.WriteRecord(Record::ArraySingleObject);
        out_.WriteInt32(id);
        out_.WriteCount(array.items.size(), "array length");
        std::size_t nulls = 0;
        for (const NrbfValue& item : array.items) WriteElement(item, nulls);
        FlushNulls(nulls);
    }

    void WritePrimitiveArray(const NrbfPrimitiveArray& array, std::int32_t id) {
        out_.WriteRecord(Record::ArraySinglePrimitive);
        out_.WriteInt32(id);
        out_.WriteCount(array.items.size(), "array length");
        // Stated once for the whole array; the elements follow as bare values. An element of
        // another type could not be told apart by a reader, so it is refused below.
        out_.WriteByte(static_cast<std::uint8_t>(array.elementType));
        for (const NrbfPrimitive& item : array.items) {
            if (item.Type() != array.elementType) {
                throw NrbfError("cannot write a " + std::string(NrbfPrimitiveName(item.Type())) +
                                " in an array of " + std::string(NrbfPrimitiveName(array.elementType)));
            }
            out_.WritePrimitive(item);
        }
    }

    // A reference to the writer's own string, which must outlive the session and keep its address,
    // as LibraryId uses that as a key.
    const std::string& libraryName_;
    NrbfOutput out_;
    IdTable ids_;
    // Objects that already have an id and have been referred to, but whose records are still to
    // come.
    std::deque<NrbfValue> queue_;
    std::optional<std::int32_t> libraryId_;
    std::vector<std::pair<const NrbfClass*, std::int32_t>> layouts_;  // classes written with member lists
};

}  // namespace

NrbfWriter::NrbfWriter(std::string_view moduleName) : libraryName_(LibraryDisplayName(moduleName)) {}

// A new session per call means ids start again at 1, and the writer itself stays unchanged between
// calls.
std::vector<std::uint8_t> NrbfWriter::Write(const NrbfValue& root) const {
    return Session(libraryName_).Run(root);
}

std::string NrbfWriter::LibraryDisplayName(std::string_view moduleName) {
    return std::string(moduleName) + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}

}  // namespace engine
