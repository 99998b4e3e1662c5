#pragma once
// The object graph of a .NET binary-format message: classes with ordered, typed members, strings,
// arrays and primitives. Strings, arrays and classes are shared pointers because the format keeps
// object identity: two members holding the same pointer are one object in the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Wire codes of the primitive types (4 is unused by the format).
enum class NrbfPrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// Wire codes of a member's declared type.
enum class NrbfBinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

bool IsNrbfPrimitiveType(std::uint8_t code);
std::string_view NrbfPrimitiveName(NrbfPrimitiveType type);
std::string_view NrbfBinaryTypeName(NrbfBinaryType type);
// Size on the wire of a fixed-size primitive; 0 for Char and Decimal, whose length varies.
std::size_t NrbfPrimitiveSize(NrbfPrimitiveType type);

// One primitive value. Fixed-size values keep their raw little-endian bits so that a value read and
// written again is byte-identical (NaN payloads, DateTime kind bits); Char keeps its UTF-8 bytes and
// Decimal its text form, as the format stores them.
class NrbfPrimitive {
public:
    NrbfPrimitive() = default;  // Int32 0
    static NrbfPrimitive Boolean(bool value);
    static NrbfPrimitive Int32(std::int32_t value);
    static NrbfPrimitive Int64(std::int64_t value);
    static NrbfPrimitive Single(float value);
    static NrbfPrimitive Double(double value);
    // Any fixed-size type from its raw bits (only the type's width is kept).
    static NrbfPrimitive FromBits(NrbfPrimitiveType type, std::uint64_t bits);
    // Char (one UTF-8 encoded character) or Decimal (its invariant text form).
    static NrbfPrimitive FromText(NrbfPrimitiveType type, std::string text);

    NrbfPrimitiveType Type() const { return type_; }
    // Each throws NrbfError when the value has another type.
    bool AsBoolean() const;
    std::int32_t AsInt32() const;
    std::int64_t AsInt64() const;
    float AsSingle() const;
    double AsDouble() const;
    std::uint64_t Bits() const;
    const std::string& Text() const;

    bool operator==(const NrbfPrimitive&) const = default;

private:
    void Expect(NrbfPrimitiveType type) const;

    NrbfPrimitiveType type_ = NrbfPrimitiveType::Int32;
    std::uint64_t bits_ = 0;
    std::string text_;
};

class NrbfValue;
struct NrbfClass;
struct NrbfStringArray;
struct NrbfPrimitiveArray;
struct NrbfObjectArray;

// Raw bytes as stored (UTF-8 from .NET); not validated, so a string read and written is unchanged.
using NrbfString = std::shared_ptr<const std::string>;
using NrbfClassPtr = std::shared_ptr<NrbfClass>;
using NrbfStringArrayPtr = std::shared_ptr<NrbfStringArray>;
using NrbfPrimitiveArrayPtr = std::shared_ptr<NrbfPrimitiveArray>;
using NrbfObjectArrayPtr = std::shared_ptr<NrbfObjectArray>;

NrbfString MakeNrbfString(std::string text);

enum class NrbfKind { Null, Primitive, String, Class, StringArray, PrimitiveArray, ObjectArray };
std::string_view NrbfKindName(NrbfKind kind);

class NrbfValue {
public:
    NrbfValue() = default;  // null
    // A null pointer makes a null value.
    NrbfValue(NrbfPrimitive primitive);
    NrbfValue(NrbfString string);
    NrbfValue(NrbfClassPtr object);
    NrbfValue(NrbfStringArrayPtr array);
    NrbfValue(NrbfPrimitiveArrayPtr array);
    NrbfValue(NrbfObjectArrayPtr array);

    NrbfKind Kind() const { return static_cast<NrbfKind>(data_.index()); }
    bool IsNull() const { return Kind() == NrbfKind::Null; }
    // Each throws NrbfError naming the kind found when the value is of another kind.
    const NrbfPrimitive& AsPrimitive() const;
    const NrbfString& AsString() const;
    const NrbfClassPtr& AsClass() const;
    const NrbfStringArrayPtr& AsStringArray() const;
    const NrbfPrimitiveArrayPtr& AsPrimitiveArray() const;
    const NrbfObjectArrayPtr& AsObjectArray() const;
    // The shared object's address (what the format's object ids stand for); null for null and primitives.
    const void* Identity() const;

private:
    void Expect(NrbfKind kind) const;

    // Alternatives in NrbfKind order.
    std::variant<std::monostate, NrbfPrimitive, NrbfString, NrbfClassPtr, NrbfStringArrayPtr,
                 NrbfPrimitiveArrayPtr, NrbfObjectArrayPtr>
        data_;
};

struct NrbfMember {
    std::string name;
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Int32;  // for Primitive and PrimitiveArray
    std::string typeName;     // for SystemClass and Class: the declared class
    std::string typeLibrary;  // for Class: the declared class's library as read
    NrbfValue value;

    static NrbfMember Primitive(std::string name, NrbfPrimitive value);
    static NrbfMember String(std::string name, NrbfString value);
    static NrbfMember StringArray(std::string name, NrbfStringArrayPtr value);
    static NrbfMember PrimitiveArray(std::string name, NrbfPrimitiveType elementType,
                                     NrbfPrimitiveArrayPtr value);
};

struct NrbfClass {
    std::string name;
    // Display name of the defining library as read. The writer puts every non-system class in the
    // library of its module instead.
    std::string libraryName;
    bool isSystem = false;  // a class of the runtime's core library, which has no library record
    std::vector<NrbfMember> members;

    const NrbfMember* FindMember(std::string_view memberName) const;
    NrbfMember* FindMember(std::string_view memberName);
};

struct NrbfStringArray {
    std::vector<NrbfString> items;  // a null pointer is a null element
};

struct NrbfPrimitiveArray {
    NrbfPrimitiveType elementType = NrbfPrimitiveType::Int32;
    std::vector<NrbfPrimitive> items;
};

struct NrbfObjectArray {
    std::vector<NrbfValue> items;
};

}  // namespace engine
