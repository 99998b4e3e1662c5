#pragma once
// Everything loaded from the assets folder by path, once per engine (that is, per process) and
// shared by identity: data assets, prefab templates and assets of registered loaders.
// Prefab templates are object trees kept outside every loaded scene; they never get calls.
// Main thread only.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/DataError.h"
#include "engine/data/FieldCodec.h"

namespace engine {

class DataAsset;
class GameObject;
class Scene;

class AssetCache final : public EngineService {
public:
    explicit AssetCache(Engine& engine);
    ~AssetCache() override;

    static AssetCache& Current();

    struct Loaded {
        std::shared_ptr<DataAsset> asset;
        GameObject* prefab = nullptr;
    };
    // The data asset or prefab in the JSON file at `path` (relative to the assets folder, with
    // its extension); both empty when there is no such file. Throws DataError for bad data.
    Loaded Load(const std::string& path);

    // As Load, but a missing file, or one of the other kind, fails at `where`.
    std::shared_ptr<DataAsset> DataAssetAt(const std::string& path, const DataLocation& where);
    GameObject& PrefabAt(const std::string& path, const DataLocation& where);
    // An asset of a registered loader's type.
    std::shared_ptr<void> AssetAt(std::type_index type, const std::string& path, const DataLocation& where);
    // The path an asset of a loader was read from; empty when this cache did not load it.
    std::string PathOf(const void* asset) const;

private:
    Loaded LoadNormalized(const std::string& path);
    std::shared_ptr<DataAsset> BuildDataAsset(const std::string& path, const std::string& file, const Json& doc);
    GameObject& BuildPrefab(const std::string& path, const std::string& file, const Json& doc);

    std::map<std::string, std::shared_ptr<DataAsset>> dataAssets_;
    std::map<std::string, std::unique_ptr<Scene>> prefabs_;  // one holder scene per prefab file
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets_;
    std::unordered_map<const void*, std::string> assetPaths_;
    std::vector<std::string> building_;  // prefabs being built, to catch one that holds itself
};

}  // namespace engine
