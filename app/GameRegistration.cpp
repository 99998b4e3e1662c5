#include "app/GameRegistration.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game {

void RegisterGameTypes() {}

void OpenFirstScene() {
    engine::SceneManager::Current().SwitchTo(std::make_unique<engine::Scene>("Boot"));
}

}  // namespace game
