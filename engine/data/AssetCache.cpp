/*
 * Turns asset paths into shared objects, loading each on first request and answering later ones
 * from maps keyed by normalized path. JSON files go through LoadNormalized, which tells prefabs
 * from data assets by their top-level keys; other types go through AssetAt and a registered
 * loader. Building an asset can come back into this cache for the assets it refers to, so data
 * assets are entered before their fields are read, while prefabs are entered only when complete.
 * The public lookups taking a location report failures there, so a message names the data that
 * asked.
 */
#include "engine/data/AssetCache.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetPaths.h"
#include "engine/data/DataAsset.h"
#include "engine/data/FieldIO.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ObjectTreeBuilder.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

AssetCache::AssetCache(Engine&) {}

// Defined here, where Scene is a complete type, as destroying the prefab holders requires.
AssetCache::~AssetCache() = default;

AssetCache& AssetCache::Current() { return Engine::Current().Service<AssetCache>(); }

AssetCache::Loaded AssetCache::Load(const std::string& path) {
    return LoadNormalized(AssetPaths::Normalize(path, {}));
}

// Expects a path already through AssetPaths::Normalize; two spellings of one file would otherwise
// become two separate objects.
AssetCache::Loaded AssetCache::LoadNormalized(const std::string& path) {
    if (auto it = dataAssets_.find(path); it != dataAssets_.end()) return {it->second, nullptr};
    if (auto it = prefabs_.find(path); it != prefabs_.end()) {
        if (!it->second->RootObjects().empty()) return {nullptr, it->second->RootObjects().front().get()};
        prefabs_.erase(it);  // code destroyed the template: read it again
    }
    const std::string file = AssetPaths::File(path);
    if (!std::filesystem::is_regular_file(file)) return {};
    Json doc = JsonFile::Read(file);
    if (!doc.is_object()) throw DataError({file, "", "", ""}, "expected a JSON object, found " + DescribeJson(doc));
    // Tested first, so a document with both "objects" and "type" is taken as a prefab.
    if (doc.contains("objects")) return {nullptr, &BuildPrefab(path, file, doc)};
    if (doc.contains("type")) return {BuildDataAsset(path, file, doc), nullptr};
    throw DataError({file, "", "", ""}, "neither a prefab (\"objects\") nor a data asset (\"type\")");
}

std::shared_ptr<DataAsset> AssetCache::BuildDataAsset(const std::string& path, const std::string& file, const Json& doc) {
    DataLocation where{file, "", "", ""};
    for (auto& [key, value] : doc.items())
        if (key != "type" && key != "fields") throw DataError(where, "unknown key \"" + key + "\" (a data asset has \"type\" and \"fields\")");
    const Json& typeName = doc.at("type");
    if (!typeName.is_string()) throw DataError(where, "\"type\" must be a string, found " + DescribeJson(typeName));
    const std::string name = typeName.get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(name);
    if (!type) throw DataError(where, "unknown type '" + name + "'");
    if (type->kind != TypeKind::DataAsset) throw DataError(where, "type '" + name + "' is not a data-asset class");
    if (!type->createAsset) throw DataError(where, "type '" + name + "' is abstract and cannot be created");

    std::shared_ptr<DataAsset> asset = type->createAsset();
    asset->assetPath_ = path;
    // In the cache before its fields are read, so assets that refer to each other meet the same objects.
    dataAssets_[path] = asset;
    try {
        ReadContext ctx{{file, "", "", ""}, nullptr, this};
        static const Json noFields = Json::object();
        // A missing "fields" reads as an empty object, so the type's reader runs either way.
        ReadFields(*type, type->fromObject(asset.get()), doc.contains("fields") ? doc["fields"] : noFields, ctx);
    } catch (...) {
        // Takes the half-read asset out again, so a later request reads the file anew and meets
        // the error instead of a partly filled object.
        dataAssets_.erase(path);
        throw;
    }
    return asset;
}

GameObject& AssetCache::BuildPrefab(const std::string& path, const std::string& file, const Json& doc) {
    // A prefab enters prefabs_ only once built, so a nested request for it arrives here again. If
    // A holds B and B holds A, the list is A, B when A is asked for the second time, and the
    // recursion ends with an error.
    if (std::find(building_.begin(), building_.end(), path) != building_.end())
        throw DataError({file, "", "", ""}, "the prefab contains an instance of itself");
    building_.push_back(path);
    // Removes the entry on return and on a throw alike; left behind, it would make the next
    // attempt look like a self-reference.
    struct Pop {
        std::vector<std::string>& list;
        ~Pop() { list.pop_back(); }
    } pop{building_};
    auto holder = std::make_unique<Scene>(path);
    ObjectTreeBuilder builder(file, *this);
    GameObject& root = builder.BuildPrefab(doc, *holder);
    // Stored only after a successful build. Moving the pointer does not move the scene, so `root`
    // stays valid.
    prefabs_[path] = std::move(holder);
    return root;
}

// A fault inside another file is reported where it is, with the place that asked for the file.
static AssetCache::Loaded LoadFor(const std::function<AssetCache::Loaded()>& load, const DataLocation& where) {
    try {
        return load();
    } catch (const DataError& e) {
        // An error in the asking file itself, or with no asking file known, passes unchanged.
        // Otherwise each level adds its place: a fault in C, needed by B, needed by A, keeps C's
        // location and names B, then A.
        if (e.Where().file == where.file || where.file.empty()) throw;
        throw DataError(e.Where(), e.Problem() + " (needed by " + DataError::Describe(where) + ")");
    }
}

std::shared_ptr<DataAsset> AssetCache::DataAssetAt(const std::string& path, const DataLocation& where) {
    Loaded loaded = LoadFor([&] { return LoadNormalized(AssetPaths::Normalize(path, where)); }, where);
    if (loaded.asset) return loaded.asset;
    if (loaded.prefab) throw DataError(where, "\"" + path + "\" is a prefab, not a data asset");
    throw DataError(where, "missing asset: no file \"" + path + "\" under the assets folder");
}

GameObject& AssetCache::PrefabAt(const std::string& path, const DataLocation& where) {
    Loaded loaded = LoadFor([&] { return LoadNormalized(AssetPaths::Normalize(path, where)); }, where);
    if (loaded.prefab) return *loaded.prefab;
    if (loaded.asset) throw DataError(where, "\"" + path + "\" is a data asset, not a prefab");
    throw DataError(where, "missing asset: no prefab file \"" + path + "\" under the assets folder");
}

std::shared_ptr<void> AssetCache::AssetAt(std::type_index type, const std::string& path, const DataLocation& where) {
    const AssetLoader* loader = TypeRegistry::Instance().FindAssetLoader(type);
    if (!loader) throw DataError(where, "no asset loader is registered for " + TypeNameOf(type));
    std::string normal = AssetPaths::Normalize(path, where);
    // The type is part of the key, so one path loaded as two types gives two entries.
    auto key = std::make_pair(type, normal);
    if (auto it = assets_.find(key); it != assets_.end()) return it->second;
    std::shared_ptr<void> asset;
    try {
        asset = loader->load({normal, AssetPaths::File(normal)});
    } catch (const std::exception& e) {
        // Whatever standard exception the loader throws becomes a DataError at the place that
        // asked. Nothing is cached on failure, so the next request tries again.
        throw DataError(where, "missing asset: " + loader->typeName + " \"" + path + "\" could not be loaded: " + e.what());
    }
    if (!asset) throw DataError(where, "missing asset: no " + loader->typeName + " at \"" + path + "\"");
    assets_.emplace(key, asset);
    // Keyed by address, which works because assets_ holds a reference for the cache's lifetime and
    // the address cannot be reused. If a loader returns the same object for two paths, the first
    // path stays.
    assetPaths_.emplace(asset.get(), normal);
    return asset;
}

std::string AssetCache::PathOf(const void* asset) const {
    auto it = assetPaths_.find(asset);
    return it == assetPaths_.end() ? std::string() : it->second;
}

}  // namespace engine
