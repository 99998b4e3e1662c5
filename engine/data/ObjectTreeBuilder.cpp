/*
 * Turns a parsed JSON document into deferred objects in two passes. CreateObject walks the node
 * tree depth first, making each object or prefab copy, registering ids and setting placement at
 * once, while component fields and field overrides are only queued in pending_. When the walk is
 * done ReadAllFields reads the queue in order, with the builder itself as the resolver that
 * answers from ids_ and roots_. The queue points into the document, so the document must stay
 * alive and unchanged until BuildScene or BuildPrefab returns. These containers are not emptied
 * afterwards, so one builder serves one document.
 */
#include "engine/data/ObjectTreeBuilder.h"

#include <initializer_list>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetCache.h"
#include "engine/data/FieldIO.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/TypeRegistry.h"
#include "engine/data/ValueCodecs.h"

namespace engine {

namespace {

// Refuses the first key not in known, so a misspelt optional key such as "positon" is an error
// instead of being silently ignored.
void CheckKeys(const Json& node, std::initializer_list<const char*> known, const DataLocation& where, const char* what) {
    for (auto& [key, value] : node.items()) {
        bool ok = false;
        for (const char* k : known) ok = ok || key == k;
        if (ok) continue;
        std::string list;
        for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        throw DataError(where, "unknown key \"" + key + "\" in " + what + " (known: " + list + ")");
    }
}

// Null only when the key is absent. A key present with the value null still gives a pointer, so an
// explicit null is not mistaken for a missing key.
const Json* Optional(const Json& node, const char* key) {
    auto it = node.find(key);
    return it == node.end() ? nullptr : &*it;
}

// The key must be present: at() throws the JSON library's own exception, not DataError, when it is
// missing, so callers test for it first. The same holds for BoolAt and ArrayAt.
std::string StringAt(const Json& node, const char* key, const DataLocation& where) {
    const Json& v = node.at(key);
    if (!v.is_string()) throw DataError(where, "wrong value type: \"" + std::string(key) + "\" must be a string, found " + DescribeJson(v));
    return v.get<std::string>();
}

bool BoolAt(const Json& node, const char* key, const DataLocation& where) {
    const Json& v = node.at(key);
    if (!v.is_boolean()) throw DataError(where, "wrong value type: \"" + std::string(key) + "\" must be a bool, found " + DescribeJson(v));
    return v.get<bool>();
}

const Json& ArrayAt(const Json& node, const char* key, const DataLocation& where) {
    const Json& v = node.at(key);
    if (!v.is_array()) throw DataError(where, "wrong value type: \"" + std::string(key) + "\" must be an array, found " + DescribeJson(v));
    return v;
}

std::string Join(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

const char* KindName(TypeKind kind) {
    switch (kind) {
        case TypeKind::GameObject: return "an object";
        case TypeKind::Component: return "a component";
        case TypeKind::DataAsset: return "a data asset";
        case TypeKind::Record: return "a record";
    }
    return "?";
}

}  // namespace

ObjectTreeBuilder::ObjectTreeBuilder(std::string file, AssetCache& assets) : file_(std::move(file)), assets_(assets) {}

// The component part stays empty; AddComponents fills it in once it knows the type.
DataLocation ObjectTreeBuilder::At(const std::string& objectPath, std::string field) const {
    return {file_, objectPath, "", std::move(field)};
}

// The result refers into document and is not a copy, which is what lets pending_ keep pointers to
// its nodes.
const Json& ObjectTreeBuilder::TopObjects(const Json& document) const {
    if (!document.is_object()) throw DataError(At(""), "expected a JSON object with \"objects\", found " + DescribeJson(document));
    CheckKeys(document, {"objects"}, At(""), "the file");
    if (!document.contains("objects")) throw DataError(At(""), "missing \"objects\"");
    return ArrayAt(document, "objects", At(""));
}

void ObjectTreeBuilder::BuildScene(const Json& document, Scene& scene) {
    // A root joins roots_ only after its whole subtree is made. The fields that may look up a path
    // are read afterwards, when the list is complete.
    for (const Json& node : TopObjects(document)) roots_.push_back(&CreateObject(node, nullptr, &scene, ""));
    ReadAllFields();
}

GameObject& ObjectTreeBuilder::BuildPrefab(const Json& document, Scene& holder) {
    const Json& top = TopObjects(document);
    // An empty list is refused as well as a longer one, so top[0] below exists.
    if (top.size() != 1)
        throw DataError(At(""), "a prefab holds exactly one top-level object, found " + std::to_string(top.size()));
    GameObject& root = CreateObject(top[0], nullptr, &holder, "");
    roots_.push_back(&root);
    ReadAllFields();
    return root;
}

// parentPath serves messages only; the object is placed by parent, or by scene when parent is
// null.
GameObject& ObjectTreeBuilder::CreateObject(const Json& node, Transform* parent, Scene* scene, const std::string& parentPath) {
    if (!node.is_object())
        throw DataError(At(parentPath), "wrong value type: expected an object entry, found " + DescribeJson(node));
    if (node.contains("prefab")) return CreatePrefabInstance(node, parent, scene, parentPath);
    std::string name = "GameObject";
    // A name of the wrong type cannot appear in its own message, so under "Level" the object is
    // shown as "Level/?".
    if (node.contains("name")) name = StringAt(node, "name", At(Join(parentPath, "?"), "name"));
    const std::string path = Join(parentPath, name);

    // Checked after the name is read, so the message can give the object's path.
    CheckKeys(node, {"id", "name", "active", "layer", "transform", "components", "children"}, At(path), "an object");
    GameObject& g = GameObject::CreateDeferred(name, parent, parent ? nullptr : scene);
    RegisterId(node, g, At(path, "id"));
    ApplyPlacement(node, g, path);
    if (node.contains("components")) AddComponents(ArrayAt(node, "components", At(path, "components")), g);
    CreateChildren(node, g);
    return g;
}

// An instance is a full copy of the prefab's object with this node's own keys laid over it. An id
// on this node names the root of the copy; ids from the prefab's own file are not added to ids_.
GameObject& ObjectTreeBuilder::CreatePrefabInstance(const Json& node, Transform* parent, Scene* scene,
                                                     const std::string& parentPath) {
    // Until the copy exists, messages name the object after its prefab.
    const Json& file = node["prefab"];
    // With parent "Level" and prefab "door.json" the messages say "Level/(door.json)". A "prefab"
    // that is not a string is shown as "(prefab)" and refused by StringAt below.
    const std::string pending = Join(parentPath, "(" + (file.is_string() ? file.get<std::string>() : std::string("prefab")) + ")");
    CheckKeys(node, {"prefab", "id", "name", "active", "layer", "transform", "overrides", "children"}, At(pending),
              "a prefab instance");
    const std::string prefab = StringAt(node, "prefab", At(pending, "prefab"));
    GameObject& original = assets_.PrefabAt(prefab, At(pending, "prefab"));
    GameObject& g = *ObjectCloner::CloneDeferred(original, parent, parent ? nullptr : scene).root;
    // Renamed before Path() is taken, so later messages use the name this node gives.
    if (node.contains("name")) g.name = StringAt(node, "name", At(pending, "name"));
    const std::string path = g.Path();
    RegisterId(node, g, At(path, "id"));
    ApplyPlacement(node, g, path);
    // Overrides run before this node's children are created, so their paths reach only objects
    // that came with the prefab.
    if (node.contains("overrides")) ApplyOverrides(ArrayAt(node, "overrides", At(path, "overrides")), g);
    CreateChildren(node, g);
    return g;
}

// Objects and components share one set of ids, so a component may not reuse an object's id. On a
// clash emplace leaves the first owner in place and reports false.
void ObjectTreeBuilder::RegisterId(const Json& node, Object& target, const DataLocation& where) {
    if (!node.contains("id")) return;
    std::string id = StringAt(node, "id", where);
    if (id.empty()) throw DataError(where, "an id must not be empty");
    if (!ids_.emplace(id, &target).second) throw DataError(where, "duplicate id \"" + id + "\"");
}

// An absent key leaves the value as it is: the default on a new object, the prefab's on an
// instance. A transform with only "position" therefore keeps the prefab's rotation and scale.
void ObjectTreeBuilder::ApplyPlacement(const Json& node, GameObject& g, const std::string& path) {
    if (node.contains("layer")) {
        DataLocation where = At(path, "layer");
        const Json& v = node["layer"];
        // The range is checked as long long before narrowing to int, where 2^32 would turn into 0.
        // An unsigned value too large for long long, such as 2^64-1, converts to -1 and is refused
        // too.
        if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 31)
            throw DataError(where, "wrong value type: \"layer\" must be an integer from 0 to 31, found " + v.dump());
        g.SetLayer(v.get<int>());
    }
    if (const Json* t = Optional(node, "transform")) {
        // No resolver is passed: a transform holds only vectors, and at this point later objects
        // of the file do not exist yet.
        ReadContext ctx{At(path, "transform"), nullptr, &assets_};
        if (!t->is_object()) ctx.Fail("wrong value type: expected an object with position, rotation and scale, found " + DescribeJson(*t));
        CheckKeys(*t, {"position", "rotation", "scale"}, ctx.where, "a transform");
        Transform& tr = g.GetTransform();
        Vector3 v;
        if (const Json* p = Optional(*t, "position")) {
            FieldScope s(ctx, "position");
            Vector3Codec::Instance().Read(*p, &v, ctx);
            tr.SetLocalPosition(v);
        }
        if (const Json* r = Optional(*t, "rotation")) {
            FieldScope s(ctx, "rotation");
            Vector3Codec::Instance().Read(*r, &v, ctx);
            tr.SetLocalEulerAngles(v);
        }
        if (const Json* sc = Optional(*t, "scale")) {
            FieldScope s(ctx, "scale");
            Vector3Codec::Instance().Read(*sc, &v, ctx);
            tr.SetLocalScale(v);
        }
    }
    if (node.contains("active")) g.SetActive(BoolAt(node, "active", At(path, "active")));
}

// Makes the components at once and queues their fields. The type checks run in order from unknown
// to abstract, so createComponent is called only on a component type that has one.
void ObjectTreeBuilder::AddComponents(const Json& list, GameObject& g) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    const std::string path = g.Path();
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        DataLocation where = At(path, "components[" + std::to_string(i) + "]");
        if (!entry.is_object()) throw DataError(where, "wrong value type: expected a component entry, found " + DescribeJson(entry));
        CheckKeys(entry, {"type", "id", "enabled", "fields"}, where, "a component");
        if (!entry.contains("type")) throw DataError(where, "a component needs a \"type\"");
        const std::string typeName = StringAt(entry, "type", where);
        where.component = typeName;
        const TypeInfo* type = registry.Find(typeName);
        if (!type) throw DataError(where, "unknown type '" + typeName + "'");
        if (type->type == typeid(Transform))
            throw DataError(where, "every object has its Transform built in; set it with \"transform\"");
        if (type->kind != TypeKind::Component) throw DataError(where, "type '" + typeName + "' is " + KindName(type->kind) + ", not a component");
        if (!type->createComponent) throw DataError(where, "type '" + typeName + "' is abstract and cannot be created");
        Component& c = g.AddComponentDeferred(type->createComponent());
        if (entry.contains("enabled")) {
            bool enabled = BoolAt(entry, "enabled", where);
            auto* b = dynamic_cast<Behaviour*>(&c);
            // Refused even for "enabled": true, since there is no flag to set.
            if (!b) throw DataError(where, "type '" + typeName + "' is not a behaviour and has no \"enabled\" flag");
            b->SetEnabled(enabled);
        }
        RegisterId(entry, c, where);
        // The type is kept beside the component because ReadAllFields needs its fromObject to get
        // the address that the fields are read into.
        if (const Json* fields = Optional(entry, "fields")) pending_.push_back({&c, type, fields});
    }
}

// Each entry picks one object of the instance, by "path" from its root, and may set its active
// flag, fields of one component, or both. An absent or empty path means the root itself.
void ObjectTreeBuilder::ApplyOverrides(const Json& list, GameObject& instance) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        DataLocation where = At(instance.Path(), "overrides[" + std::to_string(i) + "]");
        if (!entry.is_object()) throw DataError(where, "wrong value type: expected an override entry, found " + DescribeJson(entry));
        CheckKeys(entry, {"path", "component", "fields", "active"}, where, "an override");
        GameObject* target = &instance;
        if (entry.contains("path")) {
            std::string sub = StringAt(entry, "path", where);
            if (!sub.empty()) {
                Transform* t = instance.GetTransform().Find(sub);
                if (!t) throw DataError(where, "missing reference: the prefab instance has no object at \"" + sub + "\"");
                target = &t->GetGameObject();
            }
        }
        if (entry.contains("fields")) {
            if (!entry.contains("component")) throw DataError(where, "overriding fields needs the \"component\" they belong to");
            std::string typeName = StringAt(entry, "component", where);
            const TypeInfo* type = registry.Find(typeName);
            if (!type) throw DataError(where, "unknown type '" + typeName + "'");
            Component* found = nullptr;
            // fromObject gives null for a component of another type, so the first one it accepts
            // is taken. When an object has two components of the type, only the first can be
            // overridden.
            if (type->fromObject)
                for (auto& c : target->Components())
                    if (type->fromObject(c.get())) {
                        found = c.get();
                        break;
                    }
            if (!found) throw DataError(where, "missing reference: object '" + target->Path() + "' has no " + typeName);
            // The copy already holds the prefab's field values; the queued ones are read over them
            // later, in file order.
            pending_.push_back({found, type, &entry["fields"]});
        } else if (entry.contains("component")) {
            throw DataError(where, "an override names a \"component\" but gives no \"fields\"");
        }
        // Takes effect at once and after any "active" on the instance node, so for the root the
        // override has the last word.
        if (entry.contains("active")) target->SetActive(BoolAt(entry, "active", where));
    }
}

// Children get a null scene because their parent's transform places them.
void ObjectTreeBuilder::CreateChildren(const Json& node, GameObject& g) {
    if (!node.contains("children")) return;
    const std::string path = g.Path();
    for (const Json& child : ArrayAt(node, "children", At(path, "children"))) CreateObject(child, &g.GetTransform(), nullptr, path);
}

void ObjectTreeBuilder::ReadAllFields() {
    for (const PendingFields& p : pending_) {
        // Passing this as the resolver lets reference fields look up ids and paths in this
        // builder.
        ReadContext ctx{{file_, p.component->GetGameObject().Path(), p.type->name, ""}, this, &assets_};
        ReadFields(*p.type, p.type->fromObject(p.component), *p.fields, ctx);
    }
}

Object* ObjectTreeBuilder::FindId(const std::string& id) const {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
}

// The first segment must equal a root's name and the rest is searched below that root.
// "Door/Handle" looks for "Handle" under each root called "Door" until one has it; plain "Door"
// gives the first such root.
GameObject* ObjectTreeBuilder::FindPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->GetGameObject();
    }
    return nullptr;
}

}  // namespace engine
