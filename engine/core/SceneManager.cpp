#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace engine {

// The name the surviving scene reports, as scene listings show it.
static constexpr const char* kSurvivingSceneName = "KeptAcrossLoads";

SceneManager::SceneManager()
    : surviving_(std::make_unique<Scene>(kSurvivingSceneName)), active_(std::make_unique<Scene>("Untitled")) {}

SceneManager::~SceneManager() = default;

std::vector<Scene*> SceneManager::LoadedScenes() const { return {surviving_.get(), active_.get()}; }

void SceneManager::KeepAcrossSceneLoads(GameObject& obj) {
    GameObject* root = &obj;
    while (root->ParentObject()) root = root->ParentObject();
    if (root->GetScene() == surviving_.get()) return;
    root->Reparent(nullptr, surviving_.get());
}

void SceneManager::SwitchTo(std::unique_ptr<Scene> scene) {
    auto& engine = Engine::Current();
    std::unique_ptr<Scene> old = std::move(active_);
    // The old scene's objects get their disable and destruction calls before anything is deleted.
    for (auto& root : old->RootObjects()) engine.Calls().TeardownTree(*root);
    active_ = std::move(scene);
    engine.Calls().MarkHierarchyChanged();
    old.reset();
    // Objects that were built deferred get their creation calls now that their scene is active.
    std::vector<GameObject*> roots;
    for (auto& r : active_->RootObjects()) roots.push_back(r.get());
    for (GameObject* r : roots) r->ActivateCreated();
    for (auto& cb : sceneActivated) cb(*active_);
}

SceneManager& SceneManager::Current() { return Engine::Current().Scenes(); }

std::string SceneManager::ActiveSceneName() { return Engine::Current().Scenes().ActiveScene().Name(); }

}  // namespace engine
