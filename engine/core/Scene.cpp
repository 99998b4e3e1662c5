#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() {
    // Children before parents, last root first, so nothing outlives its owner.
    while (!roots_.empty()) roots_.pop_back();
}

static void Collect(GameObject& g, std::vector<GameObject*>& out) {
    out.push_back(&g);
    for (auto& c : g.Children()) Collect(*c, out);
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) Collect(*r, out);
    return out;
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (auto& r : roots_)
        if (r->name == name) return r.get();
    return nullptr;
}

}  // namespace engine
