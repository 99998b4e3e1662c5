#pragma once
// An engine with the game's types and the shipped popup canvas, on a scene of a chosen name.
#include <memory>
#include <string>
#include <vector>

#include "app/GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/screens/popup/PopupController.h"

namespace online_test {

class PopupHost {
public:
    explicit PopupHost(const std::string& sceneName = "HomeScene", engine::EngineConfig config = {})
        : engine_(std::move(config)) {
        game::RegisterGameTypes();
        engine_.Scenes().SwitchTo(std::make_unique<engine::Scene>(sceneName));
    }
    engine::Engine& Engine() { return engine_; }

    // Every popup copy in the loaded scenes, in scene order.
    std::vector<Vantrix::PopupController*> Popups() {
        std::vector<Vantrix::PopupController*> out;
        for (engine::Scene* scene : engine_.Scenes().LoadedScenes())
            for (const auto& root : scene->RootObjects())
                if (!root->IsDestroyPending())
                    if (auto* c = root->GetComponentInChildren<Vantrix::PopupController>(true)) out.push_back(c);
        return out;
    }
    // The page of a copy by its object name.
    static engine::GameObject* Find(engine::GameObject& root, const std::string& path) {
        engine::Transform* t = root.GetTransform().Find(path);
        return t ? &t->GetGameObject() : nullptr;
    }

private:
    engine::Engine engine_;
};

}  // namespace online_test
