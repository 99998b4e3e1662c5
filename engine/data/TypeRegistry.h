#pragma once
// The one description of every serialized class: its type name, how to create it, its fields and
// its callable methods. The scene and prefab readers, instantiation, data assets and scene-bound
// events all work from it.
//
// Registration is explicit: each module has one `RegisterXTypes(TypeRegistry&)` function that
// describes its classes next to them, and the executable calls them all from one place (see
// EngineTypes.h). A static registrar object would be dropped by the linker from a static library.
// Registering a type again under the same name is ignored, so the functions may run repeatedly.
// Register on the main thread before the first load; readers only look things up.
//
//   registry.RegisterComponent<Mover>("Mover")
//       .Field("speed", &Mover::speed)
//       .Field("target", &Mover::target)
//       .Method("Stop", &Mover::Stop);
//
// Private fields and methods need the registration function to be a friend of the class.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/core/Component.h"
#include "engine/data/Codecs.h"
#include "engine/data/DataAsset.h"
#include "engine/data/TypeInfo.h"

namespace engine {

// What an asset loader is asked for: the path as written in the data, and the file it names.
struct AssetRequest {
    std::string path;  // relative to the assets folder
    std::string file;  // absolute
};

struct AssetLoader {
    std::string typeName;
    std::function<std::shared_ptr<void>(const AssetRequest&)> load;  // throws or returns null when missing
};

namespace method_args {
template <class A>
struct Traits;
template <>
struct Traits<bool> {
    static constexpr ArgumentKind kind = ArgumentKind::Bool;
    static bool Get(const MethodArgument& a) { return std::get<bool>(a); }
};
template <>
struct Traits<int> {
    static constexpr ArgumentKind kind = ArgumentKind::Int;
    static int Get(const MethodArgument& a) { return std::get<int>(a); }
};
template <>
struct Traits<float> {
    static constexpr ArgumentKind kind = ArgumentKind::Float;
    static float Get(const MethodArgument& a) { return std::get<float>(a); }
};
template <>
struct Traits<std::string> {
    static constexpr ArgumentKind kind = ArgumentKind::String;
    static const std::string& Get(const MethodArgument& a) { return std::get<std::string>(a); }
};
template <class U>
struct Traits<U*> {
    static_assert(std::is_base_of_v<Object, U>, "object parameters take engine objects");
    static constexpr ArgumentKind kind = ArgumentKind::Object;
    using Target = std::remove_const_t<U>;
    static U* Get(const MethodArgument& a) { return AdaptReference<Target>(std::get<Ref<Object>>(a).Get()); }
};
template <class U>
struct Traits<Ref<U>> {
    static constexpr ArgumentKind kind = ArgumentKind::Object;
    using Target = U;
    static Ref<U> Get(const MethodArgument& a) { return Ref<U>(AdaptReference<U>(std::get<Ref<Object>>(a).Get())); }
};
}  // namespace method_args

template <class T>
class TypeBuilder {
public:
    // A null info means the type was registered before: every call is then ignored.
    explicit TypeBuilder(TypeInfo* info) : info_(info) {}

    // Inherits the fields and methods registered for B (a class or record registered on its own).
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        if (info_)
            info_->bases.push_back({typeid(B), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); }, &typeid(B)});
        return *this;
    }

    template <class V, class C>
    TypeBuilder& Field(std::string name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the registered class or a base of it");
        if (info_)
            info_->fields.push_back({std::move(name), &CodecFor<V>(),
                                     [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); }});
        return *this;
    }

    // Methods with no argument or one of bool, int, float, string or an object reference (T* or
    // Ref<T>). Their results are ignored. Overloaded methods need a cast to pick one.
    template <class R, class C>
    TypeBuilder& Method(std::string name, R (C::*method)()) {
        return AddPlain(std::move(name), [method](T& self) { (self.*method)(); });
    }
    template <class R, class C>
    TypeBuilder& Method(std::string name, R (C::*method)() const) {
        return AddPlain(std::move(name), [method](T& self) { (self.*method)(); });
    }
    template <class R, class C, class A>
    TypeBuilder& Method(std::string name, R (C::*method)(A)) {
        return AddWithArgument<A>(std::move(name), [method](T& self, auto&& a) { (self.*method)(a); });
    }
    template <class R, class C, class A>
    TypeBuilder& Method(std::string name, R (C::*method)(A) const) {
        return AddWithArgument<A>(std::move(name), [method](T& self, auto&& a) { (self.*method)(a); });
    }

private:
    template <class F>
    TypeBuilder& AddPlain(std::string name, F call) {
        if (!info_) return *this;
        MethodInfo m;
        m.name = std::move(name);
        m.invoke = [call](void* self, const MethodArgument&) { call(*static_cast<T*>(self)); };
        info_->methods.push_back(std::move(m));
        return *this;
    }
    template <class A, class F>
    TypeBuilder& AddWithArgument(std::string name, F call) {
        using Arg = std::remove_cvref_t<A>;
        using Tr = method_args::Traits<Arg>;
        if (!info_) return *this;
        MethodInfo m;
        m.name = std::move(name);
        m.argument = Tr::kind;
        m.invoke = [call](void* self, const MethodArgument& a) { call(*static_cast<T*>(self), Tr::Get(a)); };
        if constexpr (Tr::kind == ArgumentKind::Object) {
            using Target = typename Tr::Target;
            m.argumentType = TypeNameOf(typeid(Target));
            m.adaptObject = [](Object* o) -> Object* { return AdaptReference<Target>(o); };
        } else {
            m.argumentType = ArgumentKindName(Tr::kind);
        }
        info_->methods.push_back(std::move(m));
        return *this;
    }

    TypeInfo* info_;
};

class TypeRegistry {
public:
    // The process-wide registry. It holds code descriptions only, the same in every run, so it is
    // not reset between engines.
    static TypeRegistry& Instance();

    template <class T>
    TypeBuilder<T> RegisterComponent(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        TypeInfo* info = Add(name, typeid(T), TypeKind::Component);
        if (info) {
            info->fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
            info->abstract = std::is_abstract_v<T>;
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                info->createComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
        return TypeBuilder<T>(info);
    }

    template <class T>
    TypeBuilder<T> RegisterDataAsset(const std::string& name) {
        static_assert(std::is_base_of_v<DataAsset, T>, "data assets derive from engine::DataAsset");
        TypeInfo* info = Add(name, typeid(T), TypeKind::DataAsset);
        if (info) {
            info->fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
            info->abstract = std::is_abstract_v<T>;
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
                info->createAsset = [] { return std::shared_ptr<DataAsset>(std::make_shared<T>()); };
        }
        return TypeBuilder<T>(info);
    }

    template <class T>
    TypeBuilder<T> RegisterRecord(const std::string& name) {
        static_assert(!std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>,
                      "records are plain default-constructible structs");
        return TypeBuilder<T>(Add(name, typeid(T), TypeKind::Record));
    }

    template <class E>
    void RegisterEnum(const std::string& name, std::initializer_list<std::pair<const char*, E>> values) {
        static_assert(std::is_enum_v<E>);
        EnumInfo info{name, {}};
        for (auto& [n, v] : values) info.values.emplace_back(n, static_cast<long long>(v));
        AddEnum(typeid(E), std::move(info));
    }

    // Assets of type T named by path in data (sprites, clips, fonts, materials). The module that
    // owns T supplies its loader; each path is loaded once per engine and shared.
    template <class T>
    void RegisterAssetLoader(const std::string& typeName, std::function<std::shared_ptr<T>(const AssetRequest&)> loader) {
        AddAssetLoader(typeid(T), {typeName, [loader](const AssetRequest& r) { return std::shared_ptr<void>(loader(r)); }});
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    const TypeInfo* Find(const std::type_info& type) const;
    // The registered type of the object's dynamic type; nullptr when that type is not registered.
    const TypeInfo* FindFor(const Object& object) const;
    const EnumInfo* FindEnum(std::type_index type) const;
    const AssetLoader* FindAssetLoader(std::type_index type) const;

    // Looks through the type and then its bases; `owner` receives self as the declaring type.
    const FieldInfo* FindField(const TypeInfo& type, std::string_view name, void* self, void** owner) const;
    const MethodInfo* FindMethod(const TypeInfo& type, std::string_view name, void* self, void** owner) const;

    // Calls a registered method by name (animation events, scene-bound events). Throws
    // std::invalid_argument when the method is not registered or the argument does not fit.
    void CallMethod(Object& target, std::string_view method, const MethodArgument& argument = {}) const;

private:
    TypeRegistry();
    TypeInfo* Add(const std::string& name, const std::type_info& type, TypeKind kind);
    void AddEnum(std::type_index type, EnumInfo info);
    void AddAssetLoader(std::type_index type, AssetLoader loader);

    // Hashed: every object built, copied or called by name looks its type up, and ordering type
    // indexes compares their mangled names.
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType_;
    // The same by the address of the registered type_info: one object per type in this program,
    // so a lookup costs no hashing of names. A type_info met at another address (a second copy
    // from a shared library) is still found by name.
    std::unordered_map<const std::type_info*, const TypeInfo*> byAddress_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, EnumInfo> enums_;
    std::unordered_map<std::type_index, AssetLoader> loaders_;
};

// Checks that an argument fits a method; returns the problem, or an empty string when it fits.
std::string CheckArgument(const MethodInfo& method, const MethodArgument& argument);

}  // namespace engine
