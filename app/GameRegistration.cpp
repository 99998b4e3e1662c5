/*
 * Fills the process-wide type registry with the engine's types, then the game's, and opens the
 * scene that the application's configuration names. Callers construct the engine first and
 * register before opening, because scene data refers to components by their registered names.
 */
#include "app/GameRegistration.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "game/characters/CharacterTypes.h"
#include "game/characters/kinds/EverydayKindTypes.h"
#include "game/characters/kinds/GuardKindTypes.h"
#include "game/characters/props/PropTypes.h"
#include "game/endings/EndingsTypes.h"
#include "game/endings/rocket/RocketTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/foundation/FoundationTypes.h"
#include "game/screens/ScreensTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/services/VantrixTypes.h"

namespace game {

void RegisterGameTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    engine::RegisterEngineTypes(registry);
    RegisterFoundationTypes(registry);
    RegisterFlowTypes(registry);
    RegisterCharacterTypes(registry);
    RegisterPropTypes(registry);
    RegisterEverydayKindTypes(registry);
    RegisterGuardKindTypes(registry);
    RegisterScreensTypes(registry);
    RegisterServicesTypes(registry);
    Vantrix::RegisterVantrixTypes(registry);
    RegisterEndingsTypes(registry);
    RegisterRocketTypes(registry);
}

std::string FirstSceneName() {
    const std::string& name = engine::Application::FirstScene();
    // An empty name stops the start here, with the configuration file's path in the message,
    // before SceneLoader is asked for a nameless scene. The main function catches the exception
    // and exits with status 1.
    if (name.empty())
        throw std::runtime_error(engine::Application::AssetsPath() + "/config/application.json: no \"firstScene\"");
    return name;
}

void OpenFirstScene() { engine::SceneLoader::LoadScene(FirstSceneName()); }

}  // namespace game
