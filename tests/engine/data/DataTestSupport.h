#pragma once
// Helpers for reading and writing fields directly in tests: references by path in the active
// scene, written back in the same form.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/FieldIO.h"

namespace data_test {

class ActiveSceneReferences final : public engine::ReferenceResolver {
public:
    engine::Object* FindId(const std::string&) const override { return nullptr; }
    engine::GameObject* FindPath(std::string_view path) const override {
        auto& scene = engine::SceneManager::Current().ActiveScene();
        size_t slash = path.find('/');
        engine::GameObject* root = scene.FindRoot(std::string(path.substr(0, slash)));
        if (!root || slash == std::string_view::npos) return root;
        engine::Transform* t = root->GetTransform().Find(path.substr(slash + 1));
        return t ? &t->GetGameObject() : nullptr;
    }
};

inline engine::Json PathReference(const engine::Object& o) {
    if (auto* g = dynamic_cast<const engine::GameObject*>(&o)) return {{"path", g->Path()}};
    auto& c = dynamic_cast<const engine::Component&>(o);
    return {{"path", c.GetGameObject().Path()}, {"component", engine::TypeNameOf(typeid(c))}};
}

}  // namespace data_test
