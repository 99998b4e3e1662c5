#pragma once
// Scenes by name from assets/scenes/<Name>.json.
//
// LoadSceneAsync reads and parses the file on a worker thread. Its operation's progress rises to
// 0.9 once that is done and holds there while allowSceneActivation is false; once it is allowed,
// the scene activation phase at the end of a frame builds the objects on the main thread,
// switches scenes (the previous scene's objects are destroyed with their destruction calls,
// objects kept across scene loads carry on), and then reports progress 1 and isDone.
//
// LoadScene replaces the active scene at the end of the current frame, or at once when called
// outside a frame (before the loop starts).
//
// Bad data fails with the file, object path and field: the running scene stays as it was, the
// fault is logged as an error, and the operation ends with isDone set and `error` filled in.
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/FieldCodec.h"

namespace engine {

class Scene;

struct SceneLoadOperation {
    std::string sceneName;
    float progress = 0.0f;              // written by the loader: 0, then 0.9, then 1
    bool allowSceneActivation = true;   // false holds the activation back
    bool isDone = false;                // written by the loader: active, or failed
    std::string error;                  // why the load failed; empty while it has not
};

class SceneLoader final : public EngineService {
public:
    explicit SceneLoader(Engine& engine);
    ~SceneLoader() override;

    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    // Outside a frame it throws DataError when the scene cannot be loaded.
    static void LoadScene(const std::string& name);
    // The scene at a position of the build list ("scenes" in assets/config/application.json);
    // throws DataError when there is no such position.
    static std::string SceneNameAt(int buildIndex);
    // The file a scene name stands for; throws DataError for a name that leaves the folder.
    static std::string SceneFile(const std::string& name);
    // Blocks until every background read has finished (tests, shutdown).
    static void WaitForBackgroundWork();

private:
    struct Pending {
        std::shared_ptr<SceneLoadOperation> operation;
        std::string file;
        std::future<Json> reading;
        Json document;
        bool parsed = false;
    };

    void RunActivationPhase();
    void Fail(SceneLoadOperation& operation, const std::string& problem);
    // Builds and switches to the scene; throws DataError, leaving the running scene, when it cannot.
    void Activate(const std::string& name, const std::string& file, const Json& document);

    Engine& engine_;
    int hook_ = 0;
    std::vector<std::unique_ptr<Pending>> pending_;
};

}  // namespace engine
