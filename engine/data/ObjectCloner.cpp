#include "engine/data/ObjectCloner.h"

#include <stdexcept>
#include <unordered_set>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldIO.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

namespace {

// Returns the number of objects and components in the tree.
std::size_t CheckCopyable(const GameObject& g) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    for (auto& c : g.Components()) {
        if (c.get() == &g.GetTransform()) continue;
        const TypeInfo* type = registry.FindFor(*c);
        const Component& component = *c;
        if (!type || !type->createComponent)
            throw std::invalid_argument("cannot copy '" + g.Path() + "': its component " + TypeNameOf(typeid(component)) +
                                        " is not a registered component type");
    }
    std::size_t count = 1 + g.Components().size();
    for (auto& child : g.Children()) count += CheckCopyable(*child);
    return count;
}

void CollectTree(const GameObject& g, std::unordered_set<const GameObject*>& out) {
    out.insert(&g);
    for (auto& child : g.Children()) CollectTree(*child, out);
}

struct Pair {
    const Component* from;
    Component* to;
    const TypeInfo* type;
};

// `originals`, given when the copy is placed inside the tree being copied, is that tree as it was
// before copying: the copy is not copied again. Null when the copy goes elsewhere.
GameObject& CopyTree(const GameObject& src, Transform* parent, Scene* scene, CloneResult& out, std::vector<Pair>& pairs,
                     const std::unordered_set<const GameObject*>* originals) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    GameObject& copy = GameObject::CreateDeferred(src.name, parent, scene);
    copy.SetLayer(src.Layer());
    Transform& t = copy.GetTransform();
    const Transform& st = src.GetTransform();
    t.SetLocalPosition(st.LocalPosition());
    t.SetLocalRotation(st.LocalRotation());
    t.SetLocalScale(st.LocalScale());
    out.map.remap[&src] = &copy;
    out.map.remap[&st] = &t;
    for (auto& c : src.Components()) {
        if (c.get() == &st) continue;
        const TypeInfo* type = registry.FindFor(*c);
        Component& made = copy.AddComponentDeferred(type->createComponent());
        if (auto* b = dynamic_cast<const Behaviour*>(c.get())) static_cast<Behaviour&>(made).SetEnabled(b->Enabled());
        out.map.remap[c.get()] = &made;
        pairs.push_back({c.get(), &made, type});
    }
    if (!originals) {
        for (auto& child : src.Children()) CopyTree(*child, &t, nullptr, out, pairs, nullptr);
    } else {
        // Over a copy of the list: the copy may have been placed among these very children.
        std::vector<const GameObject*> children;
        for (auto& child : src.Children())
            if (originals->count(child.get())) children.push_back(child.get());
        for (const GameObject* child : children) CopyTree(*child, &t, nullptr, out, pairs, originals);
    }
    if (!src.ActiveSelf()) copy.SetActive(false);
    return copy;
}

}  // namespace

CloneResult ObjectCloner::CloneDeferred(const GameObject& original, Transform* parent, Scene* scene) {
    const std::size_t size = CheckCopyable(original);
    CloneResult out;
    out.map.remap.reserve(size);
    std::vector<Pair> pairs;
    pairs.reserve(size);
    std::unordered_set<const GameObject*> originals;
    const bool intoItself = parent && parent->IsChildOf(original.GetTransform());
    if (intoItself) CollectTree(original, originals);
    out.root = &CopyTree(original, parent, scene, out, pairs, intoItself ? &originals : nullptr);
    // Fields once every copy exists, so references inside the tree find their copies.
    for (const Pair& p : pairs)
        CopyFields(*p.type, p.type->fromObject(const_cast<Component*>(p.from)), p.type->fromObject(p.to), out.map);
    return out;
}

}  // namespace engine
