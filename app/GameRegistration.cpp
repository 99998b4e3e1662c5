#include "app/GameRegistration.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "game/flow/FlowTypes.h"
#include "game/screens/ScreensTypes.h"
#include "game/services/ServicesTypes.h"

namespace game {

void RegisterGameTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    engine::RegisterEngineTypes(registry);
    RegisterFlowTypes(registry);
    RegisterScreensTypes(registry);
    RegisterServicesTypes(registry);
}

std::string FirstSceneName() {
    std::string path = engine::Application::AssetsPath() + "/config/application.json";
    std::ifstream in(path);
    try {
        return nlohmann::json::parse(in).at("firstScene").get<std::string>();
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

void OpenFirstScene() { engine::SceneLoader::LoadScene(FirstSceneName()); }

}  // namespace game
