#pragma once
// How one C++ field type is read from JSON, written back to JSON and copied into a fresh object
// tree. Every serialized field goes through exactly one codec chosen from its C++ type.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/data/DataError.h"

namespace engine {

class Object;
class GameObject;
class AssetCache;

using Json = nlohmann::json;

// Finds the objects a scene or prefab file names by id or by path. Only object trees have one.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // An object or component by its "id" in the file; nullptr when no entry has that id.
    virtual Object* FindId(const std::string& id) const = 0;
    // An object by its names from the top of the file, "Canvas/Popup"; nullptr when none.
    virtual GameObject* FindPath(std::string_view path) const = 0;
};

struct ReadContext {
    DataLocation where;
    const ReferenceResolver* references = nullptr;  // null in data assets: no objects to refer to
    AssetCache* assets = nullptr;
    [[noreturn]] void Fail(const std::string& problem) const { throw DataError(where, problem); }
};

// Appends ".name" or "[index]" to the field being read for as long as it lives.
class FieldScope {
public:
    FieldScope(ReadContext& ctx, std::string_view name) : ctx_(ctx), saved_(ctx.where.field.size()) {
        if (!ctx.where.field.empty()) ctx.where.field += '.';
        ctx.where.field += name;
    }
    FieldScope(ReadContext& ctx, size_t index) : ctx_(ctx), saved_(ctx.where.field.size()) {
        ctx.where.field += "[" + std::to_string(index) + "]";
    }
    ~FieldScope() { ctx_.where.field.resize(saved_); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    ReadContext& ctx_;
    size_t saved_;
};

struct WriteContext {
    // Writes a reference to a live object; the default writes null (no ids to give).
    std::function<Json(const Object&)> writeReference;
};

struct CopyContext {
    // Originals inside the tree being copied, mapped to their copies. References to anything else
    // are kept as they are.
    std::unordered_map<const Object*, Object*> remap;
    Object* Map(Object* original) const {
        auto it = remap.find(original);
        return it == remap.end() ? original : it->second;
    }
};

class FieldCodec {
public:
    virtual ~FieldCodec() = default;
    // The name authors see in messages: "int", "Vector2", "list of Condition".
    virtual std::string TypeName() const = 0;
    virtual void Read(const Json& value, void* field, ReadContext& ctx) const = 0;
    virtual Json Write(const void* field, const WriteContext& ctx) const = 0;
    virtual void Copy(const void* from, void* to, const CopyContext& ctx) const = 0;
};

// "a string", "an integer", "a number", "an array"... for messages about wrong value types.
std::string DescribeJson(const Json& value);

}  // namespace engine
