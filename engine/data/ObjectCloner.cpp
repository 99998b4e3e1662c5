#include "engine/data/ObjectCloner.h"

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldIO.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

namespace {

void CheckCopyable(const GameObject& g) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    for (auto& c : g.Components()) {
        if (c.get() == &g.GetTransform()) continue;
        const TypeInfo* type = registry.FindFor(*c);
        if (!type || !type->createComponent)
            throw std::invalid_argument("cannot copy '" + g.Path() + "': its component " + TypeNameOf(typeid(*c)) +
                                        " is not a registered component type");
    }
    for (auto& child : g.Children()) CheckCopyable(*child);
}

struct Pair {
    const Component* from;
    Component* to;
    const TypeInfo* type;
};

GameObject& CopyTree(const GameObject& src, Transform* parent, Scene* scene, CloneResult& out, std::vector<Pair>& pairs) {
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
    for (auto& child : src.Children()) CopyTree(*child, &t, nullptr, out, pairs);
    if (!src.ActiveSelf()) copy.SetActive(false);
    return copy;
}

}  // namespace

CloneResult ObjectCloner::CloneDeferred(const GameObject& original, Transform* parent, Scene* scene) {
    CheckCopyable(original);
    CloneResult out;
    std::vector<Pair> pairs;
    out.root = &CopyTree(original, parent, scene, out, pairs);
    // Fields once every copy exists, so references inside the tree find their copies.
    for (const Pair& p : pairs)
        CopyFields(*p.type, p.type->fromObject(const_cast<Component*>(p.from)), p.type->fromObject(p.to), out.map);
    return out;
}

}  // namespace engine
