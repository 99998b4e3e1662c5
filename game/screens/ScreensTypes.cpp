#include "game/screens/ScreensTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/screens/SplashCanvasController.h"

namespace game {

void RegisterScreensTypes(engine::TypeRegistry& r) {
    r.RegisterComponent<SplashCanvasController>("SplashCanvasController")
        .Field("isKeptAcrossScenes", &SplashCanvasController::isKeptAcrossScenes)
        .Field("loadingFakeSpeed", &SplashCanvasController::loadingFakeSpeed)
        .Field("imgLoadingFill", &SplashCanvasController::imgLoadingFill)
        .Field("_iconRect", &SplashCanvasController::_iconRect)
        .Field("loadingHolder", &SplashCanvasController::loadingHolder)
        .Field("backGround", &SplashCanvasController::backGround)
        .Field("canvas", &SplashCanvasController::canvas)
        .Method("SetMaxProgress", &SplashCanvasController::SetMaxProgress)
        .Method("SetProgress", &SplashCanvasController::SetProgress);
}

}  // namespace game
