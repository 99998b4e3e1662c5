#pragma once
// Runs the real game headless on the fixed clock, from its first scene, in a fresh data folder.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/ScriptedInput.h"

namespace game_testing {

// A data folder under the system's temporary folder, removed when the test ends.
class DataFolder {
public:
    explicit DataFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~DataFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// One launch of the game: an engine on the given data folder with the first scene open. The local ad
// networks follow `adNetworks` (a settings file; by default they never fill, so the start-up's ad
// waits run to their limits and no full-screen ad freezes the game).
class GameLaunch {
public:
    static constexpr const char* kNoAds = TEST_FIXTURES "/services/no-fill.json";

    explicit GameLaunch(const DataFolder& data, const std::string& adNetworks = kNoAds) {
        setenv("KESTRELBY_AD_NETWORKS", adNetworks.c_str(), 1);
        engine::EngineConfig config;
        config.dataDir = data.Path().string();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        game::RegisterGameTypes();
        game::OpenFirstScene();
    }
    engine::Engine& Engine() { return *engine_; }
    std::string ActiveScene() const { return engine_->Scenes().ActiveScene().Name(); }
    long long Frame() const { return engine_->TimeData().frameCount; }

    // One frame; background scene reads finish before the next, so runs are repeatable.
    void Step() {
        engine_->RunFrame();
        engine::SceneLoader::WaitForBackgroundWork();
    }
    // Steps through `seconds` of the fixed 1/60 s clock.
    void Seconds(double seconds) {
        for (long long i = 0, n = static_cast<long long>(seconds * 60 + 0.5); i < n; ++i) Step();
    }
    // Steps until the condition holds or maxFrames pass; returns whether it held.
    bool StepUntil(const std::function<bool()>& condition, long long maxFrames) {
        for (long long i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
    // Steps until the named scene is active; returns the frame in which it became active, or -1.
    long long StepUntilScene(const std::string& scene, long long maxFrames) {
        if (!StepUntil([&] { return ActiveScene() == scene; }, maxFrames)) return -1;
        return Frame();
    }

    ~GameLaunch() {
        engine_.reset();
        unsetenv("KESTRELBY_AD_NETWORKS");
    }

private:
    std::unique_ptr<engine::Engine> engine_;
};

// The object at this path (names from a scene root, "/" between), active or not, in any loaded
// scene; none when there is no such object.
inline engine::GameObject* FindLoaded(const std::string& path) {
    const size_t slash = path.find('/');
    for (engine::Scene* scene : engine::SceneManager::Current().LoadedScenes()) {
        engine::GameObject* root = scene->FindRoot(path.substr(0, slash));
        if (!root) continue;
        if (slash == std::string::npos) return root;
        if (engine::Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->GetGameObject();
    }
    return nullptr;
}

// Queues a tap on `path` a moment from now on the real clock, which runs on while a panel freezes
// the game's.
inline void TapSoon(const std::string& path) {
    nlohmann::json tap = {{{"at", engine::Time::RealtimeAsDouble() + 0.02}, {"clock", "real"}, {"action", "tap"},
                           {"target", path}}};
    engine::ScriptedInput::LoadString(tap.dump());
}

}  // namespace game_testing
