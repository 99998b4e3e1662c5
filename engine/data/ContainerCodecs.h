#pragma once
// Codecs built from other codecs: lists, plain records and enumerations.
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/data/FieldCodec.h"
#include "engine/data/FieldIO.h"

namespace engine {

// Defined in Codecs.h: the codec of any supported field type.
template <class V>
const FieldCodec& CodecFor();

// std::vector of any supported type, as a JSON array. Reading replaces the whole list.
template <class U>
class VectorCodec final : public FieldCodec {
public:
    static const VectorCodec& Instance() {
        static const VectorCodec codec;
        return codec;
    }
    std::string TypeName() const override { return "list of " + CodecFor<U>().TypeName(); }
    void Read(const Json& value, void* field, ReadContext& ctx) const override {
        if (!value.is_array()) ctx.Fail("wrong value type: expected an array (" + TypeName() + "), found " + DescribeJson(value));
        const FieldCodec& inner = CodecFor<U>();
        std::vector<U> out;
        out.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            FieldScope scope(ctx, i);
            U element{};
            inner.Read(value[i], &element, ctx);
            out.push_back(std::move(element));
        }
        *static_cast<std::vector<U>*>(field) = std::move(out);
    }
    Json Write(const void* field, const WriteContext& ctx) const override {
        const FieldCodec& inner = CodecFor<U>();
        Json out = Json::array();
        for (const U& element : *static_cast<const std::vector<U>*>(field)) out.push_back(inner.Write(&element, ctx));
        return out;
    }
    void Copy(const void* from, void* to, const CopyContext& ctx) const override {
        const FieldCodec& inner = CodecFor<U>();
        auto& src = *static_cast<const std::vector<U>*>(from);
        std::vector<U> out;
        out.reserve(src.size());
        for (size_t i = 0; i < src.size(); ++i) {
            U element{};
            if constexpr (std::is_same_v<U, bool>) {
                const bool value = src[i];
                inner.Copy(&value, &element, ctx);
            } else {
                inner.Copy(&src[i], &element, ctx);
            }
            out.push_back(std::move(element));
        }
        *static_cast<std::vector<U>*>(to) = std::move(out);
    }
};

// A plain struct registered with TypeRegistry::RegisterRecord, as a JSON object of its fields.
template <class R>
class RecordCodec final : public FieldCodec {
public:
    static const RecordCodec& Instance() {
        static const RecordCodec codec;
        return codec;
    }
    std::string TypeName() const override { return TypeNameOf(typeid(R)); }
    void Read(const Json& value, void* field, ReadContext& ctx) const override {
        const TypeInfo& type = RequireRecord(typeid(R), &ctx);
        ReadFields(type, field, value, ctx);
    }
    Json Write(const void* field, const WriteContext& ctx) const override {
        return WriteFields(RequireRecord(typeid(R), nullptr), field, ctx);
    }
    void Copy(const void* from, void* to, const CopyContext& ctx) const override {
        CopyFields(RequireRecord(typeid(R), nullptr), from, to, ctx);
    }
};

// An enumeration registered with TypeRegistry::RegisterEnum: read by name or by value, written
// by name.
template <class E>
class EnumCodec final : public FieldCodec {
public:
    static const EnumCodec& Instance() {
        static const EnumCodec codec;
        return codec;
    }
    std::string TypeName() const override { return TypeNameOf(typeid(E)); }
    void Read(const Json& value, void* field, ReadContext& ctx) const override {
        const EnumInfo& info = RequireEnum(typeid(E), &ctx);
        long long v = 0;
        if (value.is_string()) {
            const long long* found = info.ValueOf(value.get<std::string>());
            if (!found) ctx.Fail("unknown value \"" + value.get<std::string>() + "\" of enumeration " + info.name + Known(info));
            v = *found;
        } else if (value.is_number_integer()) {
            v = value.get<long long>();
            if (!info.NameOf(v)) ctx.Fail("value " + value.dump() + " is not a value of enumeration " + info.name + Known(info));
        } else {
            ctx.Fail("wrong value type: expected a name or value of enumeration " + info.name + ", found " + DescribeJson(value));
        }
        *static_cast<E*>(field) = static_cast<E>(v);
    }
    Json Write(const void* field, const WriteContext&) const override {
        const EnumInfo& info = RequireEnum(typeid(E), nullptr);
        long long v = static_cast<long long>(*static_cast<const E*>(field));
        if (const std::string* name = info.NameOf(v)) return *name;
        return v;
    }
    void Copy(const void* from, void* to, const CopyContext&) const override {
        *static_cast<E*>(to) = *static_cast<const E*>(from);
    }

private:
    static std::string Known(const EnumInfo& info) {
        std::string out = " (known:";
        for (auto& [name, v] : info.values) out += " " + name + "=" + std::to_string(v);
        return out + ")";
    }
};

}  // namespace engine
