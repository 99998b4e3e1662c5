#include "engine/data/SceneLoader.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/AssetCache.h"
#include "engine/data/AssetPaths.h"
#include "engine/data/JsonFile.h"
#include "engine/data/ObjectTreeBuilder.h"

namespace engine {

namespace {
constexpr float kReadProgress = 0.9f;  // where progress waits for the activation
}

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {
    hook_ = engine_.AddPhaseHook(FramePhase::SceneActivation, [this] { RunActivationPhase(); });
}

SceneLoader::~SceneLoader() {
    engine_.RemovePhaseHook(hook_);
    for (auto& p : pending_)
        if (p && p->reading.valid()) p->reading.wait();
}

std::string SceneLoader::SceneNameAt(int buildIndex) {
    const std::vector<std::string>& scenes = Application::BuildScenes();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size()))
        throw DataError({Application::AssetsPath() + "/config/application.json", "", "", "scenes"},
                        "no scene at build index " + std::to_string(buildIndex));
    return scenes[static_cast<size_t>(buildIndex)];
}

std::string SceneLoader::SceneFile(const std::string& name) {
    DataLocation where{"", "", "", ""};
    if (name.empty()) throw DataError(where, "empty scene name");
    // Normalized on its own, so a name cannot reach outside the scenes folder.
    return AssetPaths::File("scenes/" + AssetPaths::Normalize(name + ".json", where));
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(const std::string& name) {
    SceneLoader& self = Engine::Current().Service<SceneLoader>();
    auto pending = std::make_unique<Pending>();
    pending->operation = std::make_shared<SceneLoadOperation>();
    pending->operation->sceneName = name;
    std::shared_ptr<SceneLoadOperation> operation = pending->operation;
    try {
        pending->file = SceneFile(name);
    } catch (const DataError& e) {
        self.Fail(*operation, e.what());
        return operation;
    }
    // The worker touches no engine state: it only reads and parses the file.
    pending->reading = std::async(std::launch::async, [file = pending->file] { return JsonFile::Read(file); });
    self.pending_.push_back(std::move(pending));
    return operation;
}

void SceneLoader::LoadScene(const std::string& name) {
    Engine& engine = Engine::Current();
    SceneLoader& self = engine.Service<SceneLoader>();
    if (!engine.InFrame()) {
        std::string file = SceneFile(name);
        self.Activate(name, file, JsonFile::Read(file));
        return;
    }
    auto pending = std::make_unique<Pending>();
    pending->operation = std::make_shared<SceneLoadOperation>();
    pending->operation->sceneName = name;
    try {
        pending->file = SceneFile(name);
        pending->document = JsonFile::Read(pending->file);
    } catch (const DataError& e) {
        self.Fail(*pending->operation, e.what());
        return;
    }
    pending->parsed = true;
    pending->operation->progress = kReadProgress;
    self.pending_.push_back(std::move(pending));
}

void SceneLoader::WaitForBackgroundWork() {
    SceneLoader* self = Engine::Current().TryService<SceneLoader>();
    if (!self) return;
    for (auto& p : self->pending_)
        if (p && p->reading.valid()) p->reading.wait();
}

void SceneLoader::Fail(SceneLoadOperation& operation, const std::string& problem) {
    Debug::LogError("Scene '" + operation.sceneName + "' could not be loaded: " + problem);
    operation.error = problem;
    operation.isDone = true;
}

void SceneLoader::Activate(const std::string& name, const std::string& file, const Json& document) {
    auto scene = std::make_unique<Scene>(name);
    // Everything is built before the switch, so a fault leaves the running scene untouched.
    ObjectTreeBuilder(file, engine_.Service<AssetCache>()).BuildScene(document, *scene);
    engine_.Scenes().SwitchTo(std::move(scene));
}

void SceneLoader::RunActivationPhase() {
    // In request order; requests made while this runs (they are appended) wait for the next frame.
    // Walked by index and settled entries emptied in place, so a frame with a load waiting
    // allocates nothing.
    const std::size_t count = pending_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Pending& p = *pending_[i];
        SceneLoadOperation& op = *p.operation;
        if (!p.parsed) {
            if (p.reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
            try {
                p.document = p.reading.get();
            } catch (const std::exception& e) {
                Fail(op, e.what());
                pending_[i].reset();
                continue;
            }
            p.parsed = true;
            op.progress = kReadProgress;
        }
        if (!op.allowSceneActivation) continue;
        // Out of the list before building: the new scene's objects may ask for loads of their own.
        std::unique_ptr<Pending> settled = std::move(pending_[i]);
        try {
            Activate(op.sceneName, settled->file, settled->document);
        } catch (const std::exception& e) {
            Fail(op, e.what());
            continue;
        }
        op.progress = 1.0f;
        op.isDone = true;
    }
    std::erase_if(pending_, [](const std::unique_ptr<Pending>& p) { return p == nullptr; });
}

}  // namespace engine
