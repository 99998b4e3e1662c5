#pragma once
// The interface root of the home scene: banner, home music and the connectivity check at start,
// and the two panels, the home menu and the ending list.
#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"

class HomeSceneSelectorUIHandler;
class EndingListUIHandler;
namespace engine {
class TypeRegistry;
}
namespace game {
void RegisterScreensTypes(engine::TypeRegistry& r);
}

class HomeSceneUIController final : public engine::Behaviour {
public:
    static inline engine::StaticRef<HomeSceneUIController> Instance;

    bool isKeptAcrossScenes = false;

    void HomeSelectUiOpen();
    void EndingListUiOpen();

protected:
    void Awake() override;
    void Start() override;

private:
    friend void game::RegisterScreensTypes(engine::TypeRegistry& r);
    engine::Ref<HomeSceneSelectorUIHandler> homeSceneSelectorUIHandler;
    engine::Ref<EndingListUIHandler> endingListUIHandler;
};
