#pragma once
// The loaded scenes: the active one, and a process-lifetime scene for objects that survive loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    Scene& ActiveScene() const { return *active_; }
    Scene& SurvivingScene() const { return *surviving_; }
    // Every scene whose objects take part in the frame: the surviving scene first, then the active.
    std::vector<Scene*> LoadedScenes() const;

    // Moves the root of obj into the scene that survives scene loads.
    void KeepAcrossSceneLoads(GameObject& obj);

    // Makes scene active and destroys the previous active scene's objects with their destruction
    // calls. The scene's objects, built deferred, then get their creation calls.
    void SwitchTo(std::unique_ptr<Scene> scene);

    // Static helpers reading the current engine.
    static SceneManager& Current();
    static std::string ActiveSceneName();

    // Raised after a switch, with the new active scene.
    std::vector<std::function<void(Scene&)>> sceneActivated;

private:
    std::unique_ptr<Scene> surviving_;
    std::unique_ptr<Scene> active_;
};

}  // namespace engine
