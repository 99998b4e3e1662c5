/*
 * Reads, writes and copies single reference fields through the untyped FieldCodec interface. Each
 * template has one stateless instance per T and casts the void pointer straight to the field's
 * type, so a codec must be paired with a field of exactly Ref<T> or std::shared_ptr<T>. Reading
 * turns JSON into a target and fails through ctx when the value does not fit; writing gives JSON
 * null for a target it cannot name. Copying remaps object references but shares assets.
 */
#pragma once
// Codecs of references: Ref<T> to an object or component of the same scene or prefab (or to a
// prefab), std::shared_ptr<T> to a data asset, and std::shared_ptr<T> to any other asset by path
// through the loader registered for T.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/data/DataAsset.h"
#include "engine/data/FieldCodec.h"
#include "engine/data/FieldIO.h"
#include "engine/data/ReferenceCast.h"

namespace engine {

template <class T>
class RefCodec final : public FieldCodec {
public:
    static const RefCodec& Instance() {
        static const RefCodec codec;
        return codec;
    }
    std::string TypeName() const override { return "reference to " + TypeNameOf(typeid(T)); }
    // A null target is stored as an empty reference. The failure is only for a target that was
    // found but that AdaptReference could not turn into a T, such as an object without that
    // component.
    void Read(const Json& value, void* field, ReadContext& ctx) const override {
        Object* target = ResolveReference(value, ctx);
        T* adapted = AdaptReference<T>(target);
        if (target && !adapted)
            ctx.Fail("wrong value type: " + value.dump() + " names a " + TypeNameOf(typeid(*target)) +
                     " that is not and does not hold a " + TypeNameOf(typeid(T)));
        *static_cast<Ref<T>*>(field) = Ref<T>(adapted);
    }
    // An empty reference and a context without writeReference both give null.
    Json Write(const void* field, const WriteContext& ctx) const override {
        T* target = static_cast<const Ref<T>*>(field)->Get();
        if (!target || !ctx.writeReference) return nullptr;
        return ctx.writeReference(*target);
    }
    void Copy(const void* from, void* to, const CopyContext& ctx) const override {
        // The cast below brings the mapped object back to T. An empty reference clears the
        // destination and is not passed to Map.
        T* original = static_cast<const Ref<T>*>(from)->Get();
        // A reference into the copied tree follows the copy; anything else stays as it is.
        *static_cast<Ref<T>*>(to) = Ref<T>(original ? dynamic_cast<T*>(ctx.Map(original)) : nullptr);
    }
};

template <class T>
class DataAssetCodec final : public FieldCodec {
public:
    static const DataAssetCodec& Instance() {
        static const DataAssetCodec codec;
        return codec;
    }
    std::string TypeName() const override { return "data asset " + TypeNameOf(typeid(T)); }
    void Read(const Json& value, void* field, ReadContext& ctx) const override {
        auto& out = *static_cast<std::shared_ptr<T>*>(field);
        if (value.is_null()) {
            out.reset();
            return;
        }
        if (!value.is_string())
            ctx.Fail("wrong value type: expected the path of a " + TypeNameOf(typeid(T)) + " asset, found " + DescribeJson(value));
        std::shared_ptr<DataAsset> asset = LoadDataAssetField(value.get<std::string>(), ctx);
        // The cast shares ownership with asset and gives null when the asset is of another type,
        // so the field is already empty when the failure is raised.
        out = std::dynamic_pointer_cast<T>(asset);
        if (!out) {
            const DataAsset& found = *asset;  // typeid of a plain reference evaluates no call
            ctx.Fail("wrong value type: asset \"" + value.get<std::string>() + "\" is a " + TypeNameOf(typeid(found)) +
                     ", not a " + TypeNameOf(typeid(T)));
        }
    }
    Json Write(const void* field, const WriteContext&) const override {
        auto& asset = *static_cast<const std::shared_ptr<T>*>(field);
        // An asset without a path has nothing that Read could load it by, so it is written as
        // null.
        if (!asset || asset->AssetPath().empty()) return nullptr;
        return asset->AssetPath();
    }
    // Both fields then share one asset, so a change made through either is seen by both.
    void Copy(const void* from, void* to, const CopyContext&) const override {
        *static_cast<std::shared_ptr<T>*>(to) = *static_cast<const std::shared_ptr<T>*>(from);
    }
};

template <class T>
class AssetCodec final : public FieldCodec {
public:
    static const AssetCodec& Instance() {
        static const AssetCodec codec;
        return codec;
    }
    std::string TypeName() const override { return "asset " + TypeNameOf(typeid(T)); }
    void Read(const Json& value, void* field, ReadContext& ctx) const override {
        auto& out = *static_cast<std::shared_ptr<T>*>(field);
        if (value.is_null()) {
            out.reset();
            return;
        }
        if (!value.is_string())
            ctx.Fail("wrong value type: expected the path of a " + TypeNameOf(typeid(T)) + " asset, found " + DescribeJson(value));
        // The static cast checks nothing at run time: what is loaded for typeid(T) must really be
        // a T.
        out = std::static_pointer_cast<T>(LoadAssetField(typeid(T), value.get<std::string>(), ctx));
    }
    Json Write(const void* field, const WriteContext&) const override {
        auto& asset = *static_cast<const std::shared_ptr<T>*>(field);
        if (!asset) return nullptr;
        // The path is looked up from the asset's address and not asked of the asset, so T needs no
        // path member of its own. An empty result is written as null.
        std::string path = AssetPathOf(asset.get());
        return path.empty() ? Json(nullptr) : Json(path);
    }
    void Copy(const void* from, void* to, const CopyContext&) const override {
        *static_cast<std::shared_ptr<T>*>(to) = *static_cast<const std::shared_ptr<T>*>(from);
    }
};

}  // namespace engine
