/*
 * Forwards one call to the ad manager after checking that an instance exists.
 */
#include "game/foundation/Test.h"

#include "engine/core/Debug.h"
#include "game/services/GX_AdManager.h"

void Test::TestCode() {
    if (!GX_AdManager::Instance) {
        engine::Debug::LogError("TestCode: there is no ad manager");
        return;
    }
    GX_AdManager::Instance->ShowInterstitial("");
}
