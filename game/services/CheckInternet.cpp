/*
 * Decides when the connection popup appears, by combining platform reachability, an asynchronous
 * probe and the framework settings. Both handlers end in ProbeThenMaybeShow, which remembers the
 * asking scene and judges the answer later.
 */
#include "game/services/CheckInternet.h"

#include <functional>

#include "engine/core/SceneManager.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/GameUtils.h"
#include "game/services/ConnectionHandler.h"

namespace {

// The popup when the probe says offline and the screen that asked is still the active one.
void ProbeThenMaybeShow(std::function<bool()> shouldShow) {
    // This pointer is only compared with the later active scene, never dereferenced, so the scene
    // may be gone by then.
    engine::Scene* asked = &engine::SceneManager::Current().ActiveScene();
    Vantrix::ConnectionHandler::CheckForInternetConnectionAsync(
        Vantrix::ConnectionHandler::ProbeTimeoutMs(), "", [asked, shouldShow = std::move(shouldShow)](bool online) {
            if (online || &engine::SceneManager::Current().ActiveScene() != asked) return;
            if (shouldShow()) Vantrix::GameUtils::ShowDialog(Vantrix::PopupType::CONNECTION_REQUIRED);
        });
}

}  // namespace

void CheckInternet::SimpleHandler() {
    if (!Lumeno::GameUtility::InternetReachable()) {
        Vantrix::GameUtils::ShowDialog(Vantrix::PopupType::CONNECTION_REQUIRED);
        return;
    }
    ProbeThenMaybeShow([] { return true; });
}

void CheckInternet::Handler() {
    auto settings = Vantrix::GameUtils::LoadSDKSettings();
    // Settings that cannot be loaded count as not requiring a connection, so the probe's answer
    // then opens nothing.
    const bool required = settings && settings->isInternetConnectionRequired;
    ProbeThenMaybeShow([required] { return required; });
}
