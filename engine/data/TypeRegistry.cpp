/*
 * Stores the descriptions of registered types and answers lookups by name, type or object. Add
 * creates a TypeInfo once and enters it in three maps: byType_ owns it, the other two hold plain
 * pointers to it. CallMethod chains the parts: it finds the object's type, then the method with
 * the owner pointer it expects, checks the argument and invokes.
 */
#include "engine/data/TypeRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

const char* ArgumentKindName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None: return "no argument";
        case ArgumentKind::Bool: return "bool";
        case ArgumentKind::Int: return "int";
        case ArgumentKind::Float: return "float";
        case ArgumentKind::String: return "string";
        case ArgumentKind::Object: return "object";
    }
    return "?";
}

// The first match wins when names share a value: with A = 0 and B = 0, NameOf(0) gives A. The
// pointer leads into values and holds only while that list is unchanged.
const std::string* EnumInfo::NameOf(long long value) const {
    for (auto& [n, v] : values)
        if (v == value) return &n;
    return nullptr;
}

const long long* EnumInfo::ValueOf(std::string_view name) const {
    for (auto& [n, v] : values)
        if (n == name) return &v;
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

TypeRegistry::TypeRegistry() {
    // Built in: objects answer SetActive in events; transforms are part of every object.
    TypeBuilder<GameObject>(Add("GameObject", typeid(GameObject), TypeKind::GameObject))
        .Method("SetActive", &GameObject::SetActive);
    // The builder took the pointer Add returned, so the entry is fetched again to set fromObject,
    // which CallMethod needs for its target.
    byType_.at(typeid(GameObject))->fromObject = [](Object* o) -> void* { return dynamic_cast<GameObject*>(o); };
    TypeInfo* transform = Add("Transform", typeid(Transform), TypeKind::Component);
    transform->fromObject = [](Object* o) -> void* { return dynamic_cast<Transform*>(o); };
}

TypeInfo* TypeRegistry::Add(const std::string& name, const std::type_info& type, TypeKind kind) {
    if (name.empty()) throw std::logic_error("a registered type needs a name");
    // A repeat must match in name and kind. The null it returns makes the TypeBuilder ignore the
    // chained calls, so fields and methods are not added twice.
    if (auto it = byType_.find(type); it != byType_.end()) {
        if (it->second->name != name || it->second->kind != kind)
            throw std::logic_error("type '" + it->second->name + "' registered again as '" + name + "'");
        return nullptr;  // already described: a repeated registration call
    }
    if (auto it = byName_.find(name); it != byName_.end())
        throw std::logic_error("type name '" + name + "' is already used by another class");
    auto info = std::make_unique<TypeInfo>(name, type, kind);
    // The TypeInfo itself stays put on the heap when a map grows, so the other maps can keep this
    // pointer.
    TypeInfo* raw = info.get();
    byType_.emplace(type, std::move(info));
    byAddress_.emplace(&type, raw);
    byName_.emplace(name, raw);
    return raw;
}

void TypeRegistry::AddEnum(std::type_index type, EnumInfo info) {
    if (auto it = enums_.find(type); it != enums_.end()) {
        if (it->second.name != info.name)
            throw std::logic_error("enumeration '" + it->second.name + "' registered again as '" + info.name + "'");
        // The first set of values stays, even if the repeat lists different ones.
        return;
    }
    enums_.emplace(type, std::move(info));
}

void TypeRegistry::AddAssetLoader(std::type_index type, AssetLoader loader) {
    // Unlike types and enumerations, a later loader for the same type replaces the earlier one.
    loaders_.insert_or_assign(type, std::move(loader));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    if (auto it = byAddress_.find(&type); it != byAddress_.end()) return it->second;
    return Find(std::type_index(type));
}

// typeid gives the dynamic type, so an object of an unregistered subclass is not found even when
// its base is registered.
const TypeInfo* TypeRegistry::FindFor(const Object& object) const { return Find(typeid(object)); }

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

const AssetLoader* TypeRegistry::FindAssetLoader(std::type_index type) const {
    auto it = loaders_.find(type);
    return it == loaders_.end() ? nullptr : &it->second;
}

// A type's own fields come first, so they hide inherited ones of the same name; bases follow depth
// first, in the order they were added. up() converts self at each step, since a base may lie at
// another address than the whole object. A null self still finds the field and sets owner to null;
// when nothing is found, owner is not written.
const FieldInfo* TypeRegistry::FindField(const TypeInfo& type, std::string_view name, void* self, void** owner) const {
    for (auto& f : type.fields)
        if (f.name == name) {
            *owner = self;
            return &f;
        }
    for (auto& b : type.bases)
        if (const TypeInfo* base = Find(*b.info))
            if (const FieldInfo* f = FindField(*base, name, self ? b.up(self) : nullptr, owner)) return f;
    return nullptr;
}

// Searches in the same order as FindField, so a method registered again on a derived class is the
// one called.
const MethodInfo* TypeRegistry::FindMethod(const TypeInfo& type, std::string_view name, void* self, void** owner) const {
    for (auto& m : type.methods)
        if (m.name == name) {
            *owner = self;
            return &m;
        }
    for (auto& b : type.bases)
        if (const TypeInfo* base = Find(*b.info))
            if (const MethodInfo* m = FindMethod(*base, name, self ? b.up(self) : nullptr, owner)) return m;
    return nullptr;
}

std::string CheckArgument(const MethodInfo& method, const MethodArgument& argument) {
    ArgumentKind given = KindOf(argument);
    // Kinds must match exactly: an int given for a float parameter is refused, not converted.
    if (given != method.argument)
        return "method '" + method.name + "' takes " +
               (method.argument == ArgumentKind::None ? std::string("no argument")
                                                      : "an argument of type " + method.argumentType) +
               ", given " + (given == ArgumentKind::None ? std::string("none") : std::string("a ") + ArgumentKindName(given));
    if (given == ArgumentKind::Object) {
        Object* o = std::get<Ref<Object>>(argument).Get();
        if (o && !method.adaptObject(o))
            return "method '" + method.name + "' takes an argument of type " + method.argumentType + ", given a " +
                   TypeNameOf(typeid(*o));
    }
    return {};
}

void TypeRegistry::CallMethod(Object& target, std::string_view method, const MethodArgument& argument) const {
    const TypeInfo* type = FindFor(target);
    if (!type) throw std::invalid_argument("type " + TypeNameOf(typeid(target)) + " is not registered");
    void* owner = nullptr;
    // invoke casts owner from void* straight to the type that registered the method, so the search
    // must start from the pointer fromObject gives, not from &target.
    const MethodInfo* m = FindMethod(*type, method, type->fromObject(&target), &owner);
    if (!m) throw std::invalid_argument("unknown method '" + std::string(method) + "' on " + type->name);
    // Comes before invoke, which reads the argument with std::get and would throw
    // std::bad_variant_access on a wrong kind instead of this message.
    if (std::string problem = CheckArgument(*m, argument); !problem.empty()) throw std::invalid_argument(problem);
    m->invoke(owner, argument);
}

}  // namespace engine
