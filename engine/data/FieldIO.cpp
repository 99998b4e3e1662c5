#include "engine/data/FieldIO.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetCache.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

static void CollectFieldNames(const TypeInfo& type, std::string& out) {
    for (auto& b : type.bases)
        if (const TypeInfo* base = TypeRegistry::Instance().Find(*b.info)) CollectFieldNames(*base, out);
    for (auto& f : type.fields) out += (out.empty() ? "" : ", ") + f.name;
}

void ReadFields(const TypeInfo& type, void* self, const Json& fields, ReadContext& ctx) {
    if (!fields.is_object())
        ctx.Fail("wrong value type: expected an object with the fields of " + type.name + ", found " + DescribeJson(fields));
    const TypeRegistry& registry = TypeRegistry::Instance();
    for (auto& [key, value] : fields.items()) {
        FieldScope scope(ctx, key);
        void* owner = nullptr;
        const FieldInfo* field = registry.FindField(type, key, self, &owner);
        if (!field) {
            std::string known;
            CollectFieldNames(type, known);
            ctx.Fail("unknown field '" + key + "' of " + type.name + " (known: " + (known.empty() ? "none" : known) + ")");
        }
        field->codec->Read(value, field->access(owner), ctx);
    }
}

Json WriteFields(const TypeInfo& type, const void* self, const WriteContext& ctx) {
    Json out = Json::object();
    void* s = const_cast<void*>(self);
    for (auto& b : type.bases)
        if (const TypeInfo* base = TypeRegistry::Instance().Find(*b.info)) {
            Json inherited = WriteFields(*base, b.up(s), ctx);
            for (auto& [key, value] : inherited.items()) out[key] = value;
        }
    for (auto& f : type.fields) out[f.name] = f.codec->Write(f.access(s), ctx);
    return out;
}

void CopyFields(const TypeInfo& type, const void* from, void* to, const CopyContext& ctx) {
    void* src = const_cast<void*>(from);
    for (auto& b : type.bases)
        if (const TypeInfo* base = TypeRegistry::Instance().Find(*b.info)) CopyFields(*base, b.up(src), b.up(to), ctx);
    for (auto& f : type.fields) f.codec->Copy(f.access(src), f.access(to), ctx);
}

const TypeInfo& RequireRecord(std::type_index type, const ReadContext* ctx) {
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    if (info && info->kind == TypeKind::Record) return *info;
    std::string problem = "record type " + TypeNameOf(type) + " is not registered (TypeRegistry::RegisterRecord)";
    if (ctx) ctx->Fail(problem);
    throw std::logic_error(problem);
}

const EnumInfo& RequireEnum(std::type_index type, const ReadContext* ctx) {
    if (const EnumInfo* info = TypeRegistry::Instance().FindEnum(type)) return *info;
    std::string problem = "enumeration " + TypeNameOf(type) + " is not registered (TypeRegistry::RegisterEnum)";
    if (ctx) ctx->Fail(problem);
    throw std::logic_error(problem);
}

std::string TypeNameOf(std::type_index type) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    if (const TypeInfo* info = registry.Find(type)) return info->name;
    if (const EnumInfo* info = registry.FindEnum(type)) return info->name;
    if (const AssetLoader* loader = registry.FindAssetLoader(type)) return loader->typeName;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return out;
}

static GameObject* ObjectOf(Object* o) {
    if (auto* g = dynamic_cast<GameObject*>(o)) return g;
    if (auto* c = dynamic_cast<Component*>(o)) return &c->GetGameObject();
    return nullptr;
}

static const std::string& StringKey(const Json& reference, const char* key, ReadContext& ctx) {
    const Json& v = reference.at(key);
    if (!v.is_string()) ctx.Fail("wrong value type: \"" + std::string(key) + "\" of a reference must be a string, found " + DescribeJson(v));
    return v.get_ref<const std::string&>();
}

Object* ResolveReference(const Json& value, ReadContext& ctx) {
    if (value.is_null()) return nullptr;
    if (!value.is_object())
        ctx.Fail("wrong value type: expected a reference ({\"ref\": id}, {\"path\": names} or {\"prefab\": file}) or null, found " +
                 DescribeJson(value));
    for (auto& [key, v] : value.items())
        if (key != "ref" && key != "path" && key != "prefab" && key != "component")
            ctx.Fail("unknown key \"" + key + "\" in a reference (known: ref, path, prefab, component)");
    const bool byId = value.contains("ref"), byPrefab = value.contains("prefab");
    if (byId && byPrefab) ctx.Fail("a reference names either an id (\"ref\") or a prefab, not both");

    Object* target = nullptr;
    if (byPrefab) {
        if (!ctx.assets) ctx.Fail("prefab references cannot be read here");
        GameObject* root = &ctx.assets->PrefabAt(StringKey(value, "prefab", ctx), ctx.where);
        target = root;
        if (value.contains("path")) {
            const std::string& path = StringKey(value, "path", ctx);
            Transform* t = root->GetTransform().Find(path);
            if (!t) ctx.Fail("missing reference: prefab \"" + StringKey(value, "prefab", ctx) + "\" has no object at \"" + path + "\"");
            target = &t->GetGameObject();
        }
    } else if (byId || value.contains("path")) {
        if (!ctx.references) ctx.Fail("references to objects can only be made inside a scene or prefab");
        if (byId) {
            const std::string& id = StringKey(value, "ref", ctx);
            target = ctx.references->FindId(id);
            if (!target) ctx.Fail("missing reference: no object or component has the id \"" + id + "\"");
            if (value.contains("path")) {
                const std::string& path = StringKey(value, "path", ctx);
                Transform* t = ObjectOf(target) ? ObjectOf(target)->GetTransform().Find(path) : nullptr;
                if (!t) ctx.Fail("missing reference: no object at \"" + path + "\" under \"" + id + "\"");
                target = &t->GetGameObject();
            }
        } else {
            const std::string& path = StringKey(value, "path", ctx);
            target = ctx.references->FindPath(path);
            if (!target) ctx.Fail("missing reference: no object at the path \"" + path + "\"");
        }
    } else {
        ctx.Fail("a reference needs \"ref\", \"path\" or \"prefab\"");
    }

    if (value.contains("component")) {
        const std::string& typeName = StringKey(value, "component", ctx);
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type) ctx.Fail("unknown type '" + typeName + "' in a reference");
        if (!type->fromObject || type->kind != TypeKind::Component) ctx.Fail("'" + typeName + "' is not a component type");
        GameObject* owner = ObjectOf(target);
        Object* found = nullptr;
        if (owner)
            for (auto& c : owner->Components())
                if (type->fromObject(c.get())) {
                    found = c.get();
                    break;
                }
        if (!found) ctx.Fail("missing reference: object '" + (owner ? owner->Path() : std::string("?")) + "' has no " + typeName);
        target = found;
    }
    return target;
}

std::shared_ptr<DataAsset> LoadDataAssetField(const std::string& path, ReadContext& ctx) {
    if (!ctx.assets) ctx.Fail("assets cannot be loaded here");
    return ctx.assets->DataAssetAt(path, ctx.where);
}

std::shared_ptr<void> LoadAssetField(std::type_index type, const std::string& path, ReadContext& ctx) {
    if (!ctx.assets) ctx.Fail("assets cannot be loaded here");
    return ctx.assets->AssetAt(type, path, ctx.where);
}

std::string AssetPathOf(const void* asset) {
    if (!Engine::HasCurrent()) return {};
    const AssetCache* cache = Engine::Current().TryService<AssetCache>();
    return cache ? cache->PathOf(asset) : std::string();
}

}  // namespace engine
