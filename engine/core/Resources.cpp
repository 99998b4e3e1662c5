/*
 * Turns extensionless resource paths into asset cache lookups, and lists the files on disk as
 * paths in that same form, so a listed path can be handed straight back to the loaders.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/AssetCache.h"
#include "engine/data/AssetPaths.h"

namespace engine {

namespace fs = std::filesystem;

static const char* const kFolder = "resources/";
static const char* const kExtension = ".json";

static AssetCache::Loaded LoadResource(const std::string& path) {
    // Normalized on its own, so a path cannot reach outside the resources folder.
    return AssetCache::Current().Load(kFolder + AssetPaths::Normalize(path + kExtension, {}));
}

std::shared_ptr<DataAsset> Resources::LoadDataAsset(const std::string& path) { return LoadResource(path).asset; }

GameObject* Resources::LoadPrefab(const std::string& path) { return LoadResource(path).prefab; }

std::vector<std::string> Resources::Paths(const std::string& folder) {
    std::string relative = folder.empty() ? std::string("resources") : kFolder + AssetPaths::Normalize(folder, {});
    fs::path base = fs::path(AssetPaths::File("resources"));
    fs::path dir = fs::path(AssetPaths::File(relative));
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    // A failed step ends the walk, and the paths found so far are still returned.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != kExtension) continue;
        // Relative to the whole resources folder, not the one asked for: listing "UIs" gives
        // "UIs/UICanvas", which loads as it stands.
        fs::path rel = it->path().lexically_relative(base);
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    // Directory iteration has no specified order; sorting makes the list repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
