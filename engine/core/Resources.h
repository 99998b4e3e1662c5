#pragma once
// Prefabs and data assets by path under assets/resources/, the path without its ".json":
// Resources::Load<GameObject>("UIs/UICanvas") gives the prefab's template (copy it with
// engine::Instantiate), Resources::Load<VantGameConfigSO>("VantGameConfig") the shared asset.
// A path with no file, or a file of another kind or type, gives nullptr; bad data throws
// DataError. Each file is read once per process. Main thread only.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/DataAsset.h"

namespace engine {

class Resources {
public:
    // GameObject -> GameObject*; a component type -> that component of the prefab's root;
    // a data-asset type -> std::shared_ptr of it.
    template <class T>
    static auto Load(const std::string& path) {
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            return std::dynamic_pointer_cast<T>(LoadDataAsset(path));
        } else if constexpr (std::is_same_v<T, GameObject>) {
            return LoadPrefab(path);
        } else {
            static_assert(std::is_base_of_v<Component, T>, "Resources load prefabs and data assets");
            GameObject* root = LoadPrefab(path);
            return root ? root->GetComponent<T>() : static_cast<T*>(nullptr);
        }
    }

    // Every resource of type T in the folder and its subfolders, in path order.
    template <class T>
    static auto LoadAll(const std::string& folder) {
        using Item = decltype(Load<T>(std::string()));
        std::vector<Item> out;
        for (const std::string& path : Paths(folder))
            if (auto item = Load<T>(path)) out.push_back(item);
        return out;
    }

    // The resource paths (no extension) of the JSON files in the folder and its subfolders, sorted;
    // "" is the whole resources folder.
    static std::vector<std::string> Paths(const std::string& folder);

private:
    static std::shared_ptr<DataAsset> LoadDataAsset(const std::string& path);
    static GameObject* LoadPrefab(const std::string& path);
};

}  // namespace engine
