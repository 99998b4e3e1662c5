#include "engine/core/SceneManager.h"

#include <unordered_set>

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
    // The old scene's objects get their disable and destruction calls before anything is deleted.
    // It stays active meanwhile, so a call may still create objects (they go with it); the roots
    // are walked over a copy, as a call may add roots or move one out of the scene.
    // Roots made by those calls get theirs in turn, so none is deleted with routines still running.
    Scene* oldScene = active_.get();
    // Bounded, so objects that each spawn another when destroyed cannot hold the switch forever.
    std::unordered_set<GameObject*> tornDown;
    for (int round = 0; round < 64; ++round) {
        std::vector<GameObject*> oldRoots;
        for (auto& root : oldScene->RootObjects())
            if (!tornDown.count(root.get())) oldRoots.push_back(root.get());
        if (oldRoots.empty()) break;
        for (GameObject* root : oldRoots) {
            tornDown.insert(root);
            if (root->GetScene() == oldScene) engine.Calls().TeardownTree(*root);
        }
    }
    std::unique_ptr<Scene> old = std::move(active_);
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
