#pragma once
// Builds the object trees of a scene or prefab file (see docs/data-format.md) without their
// creation calls: first every object and component, then every field, so references may point
// anywhere in the file. Throws DataError at the first fault; the caller drops what was built.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/FieldCodec.h"

namespace engine {

class AssetCache;
class Component;
class GameObject;
class Scene;
class Transform;
struct TypeInfo;

class ObjectTreeBuilder final : public ReferenceResolver {
public:
    ObjectTreeBuilder(std::string file, AssetCache& assets);

    // Every top-level object of the document, as roots of scene.
    void BuildScene(const Json& document, Scene& scene);
    // The one top-level object of a prefab document, as the root of holder.
    GameObject& BuildPrefab(const Json& document, Scene& holder);

    Object* FindId(const std::string& id) const override;
    GameObject* FindPath(std::string_view path) const override;

private:
    struct PendingFields {
        Component* component;
        const TypeInfo* type;
        const Json* fields;
    };

    const Json& TopObjects(const Json& document) const;
    GameObject& CreateObject(const Json& node, Transform* parent, Scene* scene, const std::string& parentPath);
    GameObject& CreatePrefabInstance(const Json& node, Transform* parent, Scene* scene, const std::string& parentPath);
    void AddComponents(const Json& list, GameObject& g);
    void ApplyPlacement(const Json& node, GameObject& g, const std::string& path);
    void ApplyOverrides(const Json& list, GameObject& instance);
    void CreateChildren(const Json& node, GameObject& g);
    void RegisterId(const Json& node, Object& target, const DataLocation& where);
    void ReadAllFields();
    DataLocation At(const std::string& objectPath, std::string field = {}) const;

    std::string file_;
    AssetCache& assets_;
    std::vector<GameObject*> roots_;
    std::unordered_map<std::string, Object*> ids_;
    std::vector<PendingFields> pending_;
};

}  // namespace engine
