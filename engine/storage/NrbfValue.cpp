#include "engine/storage/NrbfValue.h"

#include <bit>
#include <type_traits>
#include <utility>

#include "engine/storage/NrbfError.h"

namespace engine {

bool IsNrbfPrimitiveType(std::uint8_t code) {
    return code >= 1 && code <= 16 && code != 4;
}

std::string_view NrbfPrimitiveName(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
            return "Boolean";
        case NrbfPrimitiveType::Byte:
            return "Byte";
        case NrbfPrimitiveType::Char:
            return "Char";
        case NrbfPrimitiveType::Decimal:
            return "Decimal";
        case NrbfPrimitiveType::Double:
            return "Double";
        case NrbfPrimitiveType::Int16:
            return "Int16";
        case NrbfPrimitiveType::Int32:
            return "Int32";
        case NrbfPrimitiveType::Int64:
            return "Int64";
        case NrbfPrimitiveType::SByte:
            return "SByte";
        case NrbfPrimitiveType::Single:
            return "Single";
        case NrbfPrimitiveType::TimeSpan:
            return "TimeSpan";
        case NrbfPrimitiveType::DateTime:
            return "DateTime";
        case NrbfPrimitiveType::UInt16:
            return "UInt16";
        case NrbfPrimitiveType::UInt32:
            return "UInt32";
        case NrbfPrimitiveType::UInt64:
            return "UInt64";
    }
    return "invalid primitive";
}

std::string_view NrbfBinaryTypeName(NrbfBinaryType type) {
    switch (type) {
        case NrbfBinaryType::Primitive:
            return "Primitive";
        case NrbfBinaryType::String:
            return "String";
        case NrbfBinaryType::Object:
            return "Object";
        case NrbfBinaryType::SystemClass:
            return "SystemClass";
        case NrbfBinaryType::Class:
            return "Class";
        case NrbfBinaryType::ObjectArray:
            return "ObjectArray";
        case NrbfBinaryType::StringArray:
            return "StringArray";
        case NrbfBinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    return "invalid binary type";
}

std::size_t NrbfPrimitiveSize(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte:
            return 1;
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16:
            return 2;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single:
            return 4;
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            return 8;
        case NrbfPrimitiveType::Char:
        case NrbfPrimitiveType::Decimal:
            return 0;
    }
    return 0;
}

NrbfPrimitive NrbfPrimitive::Boolean(bool value) {
    return FromBits(NrbfPrimitiveType::Boolean, value ? 1 : 0);
}

NrbfPrimitive NrbfPrimitive::Int32(std::int32_t value) {
    return FromBits(NrbfPrimitiveType::Int32, static_cast<std::uint32_t>(value));
}

NrbfPrimitive NrbfPrimitive::Int64(std::int64_t value) {
    return FromBits(NrbfPrimitiveType::Int64, static_cast<std::uint64_t>(value));
}

NrbfPrimitive NrbfPrimitive::Single(float value) {
    return FromBits(NrbfPrimitiveType::Single, std::bit_cast<std::uint32_t>(value));
}

NrbfPrimitive NrbfPrimitive::Double(double value) {
    return FromBits(NrbfPrimitiveType::Double, std::bit_cast<std::uint64_t>(value));
}

NrbfPrimitive NrbfPrimitive::FromBits(NrbfPrimitiveType type, std::uint64_t bits) {
    const std::size_t size = NrbfPrimitiveSize(type);
    if (size == 0) {
        throw NrbfError("a " + std::string(NrbfPrimitiveName(type)) + " value is made from text, not bits");
    }
    NrbfPrimitive primitive;
    primitive.type_ = type;
    primitive.bits_ = size == 8 ? bits : bits & ((std::uint64_t{1} << (size * 8)) - 1);
    return primitive;
}

NrbfPrimitive NrbfPrimitive::FromText(NrbfPrimitiveType type, std::string text) {
    if (NrbfPrimitiveSize(type) != 0) {
        throw NrbfError("a " + std::string(NrbfPrimitiveName(type)) + " value is made from bits, not text");
    }
    NrbfPrimitive primitive;
    primitive.type_ = type;
    primitive.text_ = std::move(text);
    return primitive;
}

void NrbfPrimitive::Expect(NrbfPrimitiveType type) const {
    if (type_ != type) {
        throw NrbfError("expected a " + std::string(NrbfPrimitiveName(type)) + " value, found a " +
                        std::string(NrbfPrimitiveName(type_)));
    }
}

bool NrbfPrimitive::AsBoolean() const {
    Expect(NrbfPrimitiveType::Boolean);
    return bits_ != 0;
}

std::int32_t NrbfPrimitive::AsInt32() const {
    Expect(NrbfPrimitiveType::Int32);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits_));
}

std::int64_t NrbfPrimitive::AsInt64() const {
    Expect(NrbfPrimitiveType::Int64);
    return static_cast<std::int64_t>(bits_);
}

float NrbfPrimitive::AsSingle() const {
    Expect(NrbfPrimitiveType::Single);
    return std::bit_cast<float>(static_cast<std::uint32_t>(bits_));
}

double NrbfPrimitive::AsDouble() const {
    Expect(NrbfPrimitiveType::Double);
    return std::bit_cast<double>(bits_);
}

std::uint64_t NrbfPrimitive::Bits() const {
    if (NrbfPrimitiveSize(type_) == 0) {
        throw NrbfError("a " + std::string(NrbfPrimitiveName(type_)) + " value has no fixed-size bits");
    }
    return bits_;
}

const std::string& NrbfPrimitive::Text() const {
    if (NrbfPrimitiveSize(type_) != 0) {
        throw NrbfError("a " + std::string(NrbfPrimitiveName(type_)) + " value has no text form");
    }
    return text_;
}

NrbfString MakeNrbfString(std::string text) {
    return std::make_shared<const std::string>(std::move(text));
}

std::string_view NrbfKindName(NrbfKind kind) {
    switch (kind) {
        case NrbfKind::Null:
            return "null";
        case NrbfKind::Primitive:
            return "primitive";
        case NrbfKind::String:
            return "string";
        case NrbfKind::Class:
            return "class";
        case NrbfKind::StringArray:
            return "string array";
        case NrbfKind::PrimitiveArray:
            return "primitive array";
        case NrbfKind::ObjectArray:
            return "object array";
    }
    return "invalid kind";
}

NrbfValue::NrbfValue(NrbfPrimitive primitive) : data_(std::move(primitive)) {}

NrbfValue::NrbfValue(NrbfString string) {
    if (string) data_ = std::move(string);
}

NrbfValue::NrbfValue(NrbfClassPtr object) {
    if (object) data_ = std::move(object);
}

NrbfValue::NrbfValue(NrbfStringArrayPtr array) {
    if (array) data_ = std::move(array);
}

NrbfValue::NrbfValue(NrbfPrimitiveArrayPtr array) {
    if (array) data_ = std::move(array);
}

NrbfValue::NrbfValue(NrbfObjectArrayPtr array) {
    if (array) data_ = std::move(array);
}

void NrbfValue::Expect(NrbfKind kind) const {
    if (Kind() != kind) {
        throw NrbfError("expected a " + std::string(NrbfKindName(kind)) + ", found a " +
                        std::string(NrbfKindName(Kind())));
    }
}

const NrbfPrimitive& NrbfValue::AsPrimitive() const {
    Expect(NrbfKind::Primitive);
    return std::get<NrbfPrimitive>(data_);
}

const NrbfString& NrbfValue::AsString() const {
    Expect(NrbfKind::String);
    return std::get<NrbfString>(data_);
}

const NrbfClassPtr& NrbfValue::AsClass() const {
    Expect(NrbfKind::Class);
    return std::get<NrbfClassPtr>(data_);
}

const NrbfStringArrayPtr& NrbfValue::AsStringArray() const {
    Expect(NrbfKind::StringArray);
    return std::get<NrbfStringArrayPtr>(data_);
}

const NrbfPrimitiveArrayPtr& NrbfValue::AsPrimitiveArray() const {
    Expect(NrbfKind::PrimitiveArray);
    return std::get<NrbfPrimitiveArrayPtr>(data_);
}

const NrbfObjectArrayPtr& NrbfValue::AsObjectArray() const {
    Expect(NrbfKind::ObjectArray);
    return std::get<NrbfObjectArrayPtr>(data_);
}

const void* NrbfValue::Identity() const {
    return std::visit(
        [](const auto& alternative) -> const void* {
            using Alternative = std::decay_t<decltype(alternative)>;
            if constexpr (std::is_same_v<Alternative, std::monostate> ||
                          std::is_same_v<Alternative, NrbfPrimitive>) {
                return nullptr;
            } else {
                return alternative.get();
            }
        },
        data_);
}

NrbfMember NrbfMember::Primitive(std::string name, NrbfPrimitive value) {
    NrbfMember member;
    member.name = std::move(name);
    member.binaryType = NrbfBinaryType::Primitive;
    member.primitiveType = value.Type();
    member.value = std::move(value);
    return member;
}

NrbfMember NrbfMember::String(std::string name, NrbfString value) {
    NrbfMember member;
    member.name = std::move(name);
    member.binaryType = NrbfBinaryType::String;
    member.value = std::move(value);
    return member;
}

NrbfMember NrbfMember::StringArray(std::string name, NrbfStringArrayPtr value) {
    NrbfMember member;
    member.name = std::move(name);
    member.binaryType = NrbfBinaryType::StringArray;
    member.value = std::move(value);
    return member;
}

NrbfMember NrbfMember::PrimitiveArray(std::string name, NrbfPrimitiveType elementType,
                                      NrbfPrimitiveArrayPtr value) {
    NrbfMember member;
    member.name = std::move(name);
    member.binaryType = NrbfBinaryType::PrimitiveArray;
    member.primitiveType = elementType;
    member.value = std::move(value);
    return member;
}

const NrbfMember* NrbfClass::FindMember(std::string_view memberName) const {
    for (const NrbfMember& member : members) {
        if (member.name == memberName) return &member;
    }
    return nullptr;
}

NrbfMember* NrbfClass::FindMember(std::string_view memberName) {
    for (NrbfMember& member : members) {
        if (member.name == memberName) return &member;
    }
    return nullptr;
}

}  // namespace engine
