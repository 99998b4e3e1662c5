/*
 * Flies the meteor to its target when the space-map event is raised, listening for it only while
 * the component is enabled.
 */
#include "game/endings/rocket/MeteoriController.h"

#include "engine/tween/Tweens.h"
#include "game/foundation/EventManager.h"

void MeteoriController::OnEnable() { EventManager::OnChangeToSpaceMap->Add(this, &MeteoriController::MeteoriMove); }

void MeteoriController::OnDisable() { EventManager::OnChangeToSpaceMap->Remove(this, &MeteoriController::MeteoriMove); }

void MeteoriController::MeteoriMove() {
    engine::Transform* to = target.Get();
    // Without a target there is neither a flight nor a report.
    if (!to) return;
    engine::Tweens::Move(GetTransform(), to->Position(), 5.0f).SetEase(engine::Ease::Linear).OnComplete([] {
        EventManager::OnSpaceRocketNotCollidMeteori->Invoke();
    });
}
