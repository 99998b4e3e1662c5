#pragma once
// The bus of the map changes, the space rocket, the meteorite and the radar pick-up. Each
// notification starts with one handler that does nothing, so a raiser may invoke it at any time:
//   EventManager::OnCollectRadar->Add(this, &GamePlayUIHandler::OnRadar);   // when enabled
//   EventManager::OnCollectRadar->Remove(this, &GamePlayUIHandler::OnRadar); // when disabled
//   EventManager::OnCollectRadar->Invoke();
#include "engine/core/Behaviour.h"
#include "engine/core/Multicast.h"
#include "engine/core/ProcessState.h"

class EventManager final : public engine::Behaviour {
public:
    using Notification = engine::ProcessLocal<engine::Multicast<>>;

    bool isKeptAcrossScenes = false;
    static inline engine::StaticRef<EventManager> Instance;

    static inline Notification OnChangeToSpaceMap{engine::Multicast<>([] {})};
    static inline Notification OnSpaceRocketCollidMeteori{engine::Multicast<>([] {})};
    static inline Notification OnSpaceRocketNotCollidMeteori{engine::Multicast<>([] {})};
    static inline Notification OnChangeToMeteoriMap{engine::Multicast<>([] {})};
    static inline Notification OnCollectRadar{engine::Multicast<>([] {})};

protected:
    void Awake() override;
};
