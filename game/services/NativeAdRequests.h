#pragma once
// Whether a native view can make a request: the ad manager and its direct network controller exist.
#include "game/services/GX_AdManager.h"

inline bool HasAdController() {
    GX_AdManager* manager = GX_AdManager::Instance.Get();
    return manager && manager->AdmobController();
}
