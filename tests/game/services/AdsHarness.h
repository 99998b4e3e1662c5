#pragma once
// A headless engine with the ad layer alone: an analytics manager and an ad manager built in
// code with their fields read as scene data, over local networks driven by a fixture file.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/AssetCache.h"
#include "engine/data/FieldIO.h"
#include "engine/data/TypeRegistry.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AnalyticsService.h"
#include "game/services/FirebaseManager.h"
#include "game/services/GX_AdManager.h"
#include "game/services/GX_MaxController.h"

namespace ads_testing {

// Sets an environment variable for the life of the object (each test runs in its own process).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (value.empty()) unsetenv(name);
        else setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() { unsetenv(name_); }

private:
    const char* name_;
};

inline std::string Fixture(const std::string& name) {
    return name.empty() ? std::string() : std::string(TEST_FIXTURES) + "/services/" + name;
}

class ActiveSceneRefs final : public engine::ReferenceResolver {
public:
    engine::Object* FindId(const std::string&) const override { return nullptr; }
    engine::GameObject* FindPath(std::string_view path) const override {
        for (engine::Scene* scene : engine::Engine::Current().Scenes().LoadedScenes())
            if (engine::GameObject* root = scene->FindRoot(std::string(path))) return root;
        return nullptr;
    }
};

// Adds a component of the registered type to a new object, reads its fields, then lets it start.
template <class T>
T& Build(const std::string& objectName, const std::string& typeName, const nlohmann::json& fields) {
    engine::GameObject& object = engine::GameObject::Create(objectName);
    object.SetActive(false);
    T& component = object.AddComponent<T>();
    ActiveSceneRefs refs;
    engine::ReadContext ctx{{"test", objectName, typeName, ""}, &refs, &engine::AssetCache::Current()};
    engine::ReadFields(*engine::TypeRegistry::Instance().Find(typeName), &component, fields, ctx);
    object.SetActive(true);
    return component;
}

struct AdLayerOptions {
    std::string networks = "quick.json";
    std::string remote;               // empty: the assets' remote configuration
    std::string capping = "Custom";   // the ad manager's interval source
    float cappingTime = 30.0f;
    engine::DependencyStatus dependencies = engine::DependencyStatus::Available;
    nlohmann::json managerFields = nlohmann::json::object();  // replace the ad manager's fields
};

class AdLayer {
public:
    explicit AdLayer(AdLayerOptions options = {})
        : networksEnv_("KESTRELBY_AD_NETWORKS", Fixture(options.networks)),
          remoteEnv_("KESTRELBY_REMOTE_CONFIG", Fixture(options.remote)),
          data_(std::filesystem::temp_directory_path() / ("ads-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        engine::EngineConfig config;
        config.dataDir = data_.string();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        game::RegisterGameTypes();
        engine::AnalyticsService::Current().SetDependencyAnswer(options.dependencies);
        firebase = &Build<FirebaseManager>("Firebase", "FirebaseManager", {{"isKeptAcrossScenes", true}});
        nlohmann::json fields = {{"_maxConfig", "config/ads/max-config.json"},
                                  {"_admobConfig", "config/ads/admob-config.json"},
                                  {"_firebaseManager", {{"path", "Firebase"}}},
                                  {"_interCappingType", options.capping},
                                  {"_interCappingTime", options.cappingTime}};
        fields.update(options.managerFields);
        manager = &Build<GX_AdManager>("AdManager", "GX_AdManager", fields);
    }
    ~AdLayer() {
        engine_.reset();
        std::filesystem::remove_all(data_);
    }

    engine::Engine& Engine() { return *engine_; }
    void Step(long long frames = 1) { engine_->RunFrames(frames); }
    // Frames of 1/60 s until `seconds` of unscaled time have passed.
    void Seconds(double seconds) { engine_->RunFrames(static_cast<long long>(seconds * 60.0 + 0.5)); }
    GX_MaxController& Max() { return *dynamic_cast<GX_MaxController*>(manager->_mediationController.get()); }
    engine::AdOverlay& Overlay() { return engine::AdOverlay::Current(); }
    std::string DataFile(const std::string& name) const { return (data_ / name).string(); }

    // Every line of a JSON-lines file of the data folder.
    std::vector<nlohmann::json> Lines(const std::string& file) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(DataFile(file));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    std::vector<nlohmann::json> Events(const std::string& file, const std::string& name) const {
        std::vector<nlohmann::json> out;
        for (auto& l : Lines(file))
            if (l["name"] == name) out.push_back(l);
        return out;
    }

    FirebaseManager* firebase = nullptr;
    GX_AdManager* manager = nullptr;

private:
    ScopedEnv networksEnv_, remoteEnv_;
    std::filesystem::path data_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace ads_testing
