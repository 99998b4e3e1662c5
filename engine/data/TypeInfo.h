#pragma once
// What the registry knows of one class: its name, how to make one, its serialized fields and its
// callable methods. Fields and methods work on a pointer to the exact registered type.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/data/MethodArgument.h"

namespace engine {

class Component;
class DataAsset;
class FieldCodec;
class Object;

enum class TypeKind {
    GameObject,  // built in: the object itself, as a target of events
    Component,
    DataAsset,
    Record,      // a plain struct nested in fields
};

struct FieldInfo {
    std::string name;
    const FieldCodec* codec = nullptr;
    std::function<void*(void*)> access;  // owner of the registered type -> its field
};

struct MethodInfo {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    std::string argumentType;  // for messages: "bool", "Vantrix.RateItemHandler"...
    std::function<void(void*, const MethodArgument&)> invoke;
    // For object arguments: the object as the parameter wants it, or nullptr when it does not fit.
    std::function<Object*(Object*)> adaptObject;
};

struct TypeInfo {
    std::string name;
    std::type_index type;
    TypeKind kind;
    bool abstract = false;
    std::function<std::unique_ptr<Component>()> createComponent;  // components that can be made
    std::function<std::shared_ptr<DataAsset>()> createAsset;
    // Classes: the object as this type, or nullptr when it is not one. Records have none.
    void* (*fromObject)(Object*) = nullptr;
    struct Base {
        std::type_index type;
        void* (*up)(void*);  // this type -> the base
        const std::type_info* info;  // the same type, for the registry's lookup by address
    };
    std::vector<Base> bases;  // registered bases whose fields and methods are inherited
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    TypeInfo(std::string n, std::type_index t, TypeKind k) : name(std::move(n)), type(t), kind(k) {}
};

struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, long long>> values;
    const std::string* NameOf(long long value) const;
    const long long* ValueOf(std::string_view name) const;
};

}  // namespace engine
