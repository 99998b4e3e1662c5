/*
 * Limits how long a pooled object stays out. OnEnable starts a routine that waits and then calls
 * ReturnToPool, which hands the object to the current ObjectPoolerManager; ToPool takes the same
 * path without the wait.
 */
#include "game/foundation/PoolSupporter.h"

#include "engine/core/Debug.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/ObjectPoolerManager.h"

void PoolSupporter::OnEnable() {
    // A timer left from an earlier activation would otherwise return the object too early.
    StopAllRoutines();
    StartRoutine(AutoReturn_IE());
}

void PoolSupporter::ToPool() {
    StopAllRoutines();
    ReturnToPool(key);
}

void PoolSupporter::ReturnToPool(const std::string& poolKey) {
    ObjectPoolerManager* pooler = ObjectPoolerManager::Instance.Get();
    if (pooler == nullptr) {
        engine::Debug::LogError("'" + GetGameObject().Path() + "' cannot return to pool '" + poolKey +
                                "': the scene has no ObjectPoolerManager");
        return;
    }
    pooler->ObjectToPool(poolKey, &GetGameObject());
}

engine::Routine PoolSupporter::AutoReturn_IE() {
    co_await Lumeno::GameUtility::GetWait(timer);
    ReturnToPool(key);
}
