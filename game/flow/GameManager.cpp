/*
 * Carries the player record and the scene changes. Awake begins loading the record, and Start
 * launches InitializeGame, which waits for m_IsDataLoaded before it loads the home scene. Later
 * changes by name run through Loading. Both routines load the scene with activation held and
 * finish in ActivateWhenReady, which lets it open once the loading bar is full.
 */
#include "game/flow/GameManager.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Preferences.h"
#include "game/foundation/GameUtility.h"
#include "game/foundation/SingletonRule.h"
#include "game/screens/SplashCanvasController.h"
#include "game/services/GX_AdManager.h"

namespace {
constexpr const char* kHomeScene = "HomeScene";
constexpr const char* kFirstOpenApp = "FirstOpenApp";
constexpr float kInterstitialWaitLimit = 2.0f;
constexpr float kCounterTolerance = 1e-4f;
}  // namespace

void GameManager::Awake() {
    m_IsDataLoaded = false;
    LoadData();
    engine::Time::SetTargetFrameRate(60);
    SingletonRule::Apply(*this, Instance, isKeptAcrossScenes);
}

void GameManager::Start() {
    StartRoutine(InitializeGame());
    // With the default adsInterTimer of 25 this gives 5.
    lastShowInter = 30 - adsInterTimer;
}

// Unscaled time keeps the counter running even when the time scale is 0.
void GameManager::Update() { timerCounter += engine::Time::UnscaledDeltaTime(); }

// Once the record is loaded, a further call reads nothing and only raises the event again for its
// listeners.
void GameManager::LoadData() {
    if (!m_IsDataLoaded)
        StartRoutine(LoadUserData());
    else
        OnPlayerDataLoaded.Invoke();
}

UserData GameManager::RecoverUnreadablePlayerFile() {
    // The file exists but holds no record. Keep it aside, never overwrite it, and go on fresh, so
    // the start-up does not wait for a record that will never come. When it cannot be kept aside,
    // this run saves nothing, so the damaged file stays for the player to recover.
    const std::string path = Lumeno::GameUtility::PlayerFilePath();
    try {
        std::string kept = engine::AtomicFile::KeepAside(path);
        engine::Debug::LogError("The player file " + path + " holds no player record; it was kept as " + kept +
                                " and the game starts with a fresh record");
    } catch (const std::exception& e) {
        // Nothing in this class sets it back to true, so saving stays off for as long as this
        // manager lives.
        m_PlayerFileWritable = false;
        engine::Debug::LogError("The player file " + path + " holds no player record and could not be kept aside (" +
                                e.what() + "); the game starts with a fresh record and saves nothing");
    }
    return UserData{};
}

engine::Routine GameManager::LoadUserData() {
    if (!m_IsDataLoaded) {
        std::optional<UserData> loaded = Lumeno::GameUtility::LoadPlayerData();
        m_PlayerData = loaded ? *loaded : RecoverUnreadablePlayerFile();
    }
    // Set before the event, so a handler that asks IsPlayerDataLoaded gets true. InitializeGame
    // waits on the same flag.
    m_IsDataLoaded = true;
    if (!OnPlayerDataLoaded.Empty()) OnPlayerDataLoaded.Invoke();
    // The routine never suspends; this statement is what makes it a coroutine that StartRoutine
    // can take.
    co_return;
}

void GameManager::SavePlayerRecord() {
    if (!m_PlayerFileWritable) {
        engine::Debug::LogError("The player file " + Lumeno::GameUtility::PlayerFilePath() +
                                " is not written: the unreadable one could not be kept aside");
        return;
    }
    Lumeno::GameUtility::SavePlayerData(m_PlayerData);
}

void GameManager::LogNoInstance(std::string_view what) {
    engine::Debug::LogError("There is no game manager in this scene; " + std::string(what) + " is ignored");
}

void GameManager::LoadSceneOnInstance(const std::string& sceneName) {
    WithInstance("loading scene '" + sceneName + "'", [&](GameManager& manager) { manager.LoadScene(sceneName); });
}

// Passing false reads the file again and replaces the record in memory; passing true only raises
// the loaded event again.
void GameManager::SetIsPlayerDataLoaded(bool value) {
    m_IsDataLoaded = value;
    LoadData();
}

// Writes the whole record at once, so money or wave changes made earlier in memory are saved along
// with the index.
void GameManager::SetGameIndex(int value) {
    m_PlayerData.gameIndex = value;
    SavePlayerRecord();
}

// Changes memory and tells the listeners, without writing the file; the amount is stored with the
// next save.
void GameManager::SetPlayerMoney(double value) {
    m_PlayerData.playerMoney = value;
    OnMoneyChange->Invoke(value);
}

void GameManager::LoadScene(const std::string& sceneName) { StartRoutine(Loading(sceneName)); }

void GameManager::LoadScene(int sceneId) {
    // At once, without the overlay, activation not held.
    try {
        engine::SceneLoader::LoadSceneAsync(engine::SceneLoader::SceneNameAt(sceneId));
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

bool GameManager::IsOAAReady() { return GX_AdManager::Instance->IsOAAReady(); }

void GameManager::ShowOAA(bool /*isFirstShow*/) { GX_AdManager::Instance->ShowOAA(); }

// Polls once per frame. The shared pointer is held by the routine itself, so the operation stays
// alive across the waits.
engine::Routine GameManager::ActivateWhenReady(std::shared_ptr<engine::SceneLoadOperation> operation) {
    while (!operation->isDone) {
        if (operation->progress >= 0.9f) {
            SplashCanvasController::Instance->SetMaxProgress(1.0f);
            co_await engine::WaitUntil([] { return SplashCanvasController::Instance->isCanvasLoadDone; });
            // Set only after the bar reports that it is done, so the new scene does not cut the
            // loading bar short. The loop then runs on until isDone.
            operation->allowSceneActivation = true;
        }
        co_await engine::WaitNextFrame{};
    }
    // A load that finishes with an error also leaves the loop through isDone, so it is reported
    // here.
    if (!operation->error.empty())
        engine::Debug::LogError("Scene '" + operation->sceneName + "' could not be opened: " + operation->error);
}

bool GameManager::HasFirstSceneCompanions() const {
    // Both live in the first scene beside this manager; without them no scene could ever open.
    if (SplashCanvasController::Instance && GX_AdManager::Instance) return true;
    // With both companions absent, the message names the loading overlay.
    engine::Debug::LogError(std::string("The game manager cannot change scenes: the first scene has no ") +
                            (SplashCanvasController::Instance ? "ad manager" : "loading overlay"));
    return false;
}

engine::Routine GameManager::InitializeGame() {
    if (!HasFirstSceneCompanions()) co_return;
    const engine::WaitSeconds halfSecond(0.5f);
    SplashCanvasController& splash = *SplashCanvasController::Instance;
    StartRoutine(splash.StartLoading());
    co_await halfSecond;
    co_await engine::WaitUntil([this] { return m_IsDataLoaded; });

    auto operation = engine::SceneLoader::LoadSceneAsync(kHomeScene);
    // Held back so that the home scene cannot open during the ad waits below.
    operation->allowSceneActivation = false;
    splash.SetMaxProgress(0.6f);
    float interCounter = 0;
    while (true) {
        // Whichever comes first ends the wait: an interstitial that is ready, or the time limit. A
        // missing ad therefore delays the start but does not block it.
        if (GX_AdManager::Instance->_mediationController->IsInterAdsReady()) break;
        // Summed frame deltas fall short of 2.0 by float rounding; within a tolerance far below a
        // frame, the limit counts as reached, so the wait lasts 2.0 s and not a frame more.
        if (interCounter >= kInterstitialWaitLimit - kCounterTolerance) break;
        interCounter += engine::Time::DeltaTime();
        co_await engine::WaitEndOfFrame{};
    }

    splash.SetMaxProgress(0.8f);
    float appOpenTotal = 0;
    while (!IsOAAReady()) {
        co_await halfSecond;
        appOpenTotal += 0.5f;
        // The comparison is strict: a total of 3.0 goes round once more and 3.5 stops, so the wait
        // takes at most seven rounds of half a second.
        if (appOpenTotal > 3.0f) break;
    }

    // A key that was never stored reads as 1 and counts as the first launch.
    if (engine::Preferences::GetInt(kFirstOpenApp, 1) == 1)
        engine::Preferences::SetInt(kFirstOpenApp, 0);  // the very first launch shows no app-open ad
    else
        ShowOAA(false);
    co_await halfSecond;
    co_await ActivateWhenReady(operation);
}

// The name is taken by value because the routine is still using it after a wait, when the caller's
// string may be gone.
engine::Routine GameManager::Loading(std::string loadScene) {
    if (!HasFirstSceneCompanions()) co_return;
    // Restored before anything else, so a slowed or paused game does not carry its time scale into
    // the next scene.
    engine::Time::SetTimeScale(1);
    SplashCanvasController& splash = *SplashCanvasController::Instance;
    StartRoutine(splash.StartLoading());
    co_await engine::WaitSeconds(0.5f);
    auto operation = engine::SceneLoader::LoadSceneAsync(loadScene);
    operation->allowSceneActivation = false;
    splash.SetMaxProgress(0.8f);
    co_await engine::WaitSeconds(0.5f);
    co_await ActivateWhenReady(operation);
}

// Saves both on pausing and on resuming; the app-open ad is requested only on resuming.
void GameManager::OnApplicationPause(bool paused) {
    SavePlayerRecord();
    if (!paused) ShowOAA(false);
}

void GameManager::OnApplicationQuit() { SavePlayerRecord(); }
