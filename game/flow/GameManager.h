#pragma once
// The game's entry point: loads the player record, runs the start-up behind the loading bar, changes
// scenes through it, and saves the record whole when the application pauses, resumes or quits.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Multicast.h"
#include "engine/core/ProcessState.h"
#include "engine/data/SceneLoader.h"
#include "game/flow/UserData.h"

class GameManager final : public engine::Behaviour {
public:
    static inline engine::StaticRef<GameManager> Instance;
    static inline engine::ProcessLocal<engine::Multicast<double>> OnMoneyChange{
        engine::Multicast<double>([](double) {})};

    // Callers in other scenes reach the manager through these rather than `Instance->`: a scene
    // opened without one (on its own, or in a test) then logs an error naming the call and does
    // nothing, instead of crashing on the empty reference. `WithInstance("saving", [](GameManager&
    // m) {...})` runs the call on the manager and returns whether there was one.
    template <class Call>
    static bool WithInstance(std::string_view what, Call&& call) {
        if (!Instance) {
            LogNoInstance(what);
            return false;
        }
        std::forward<Call>(call)(*Instance);
        return true;
    }
    // Starts the loading routine on the long-lived manager, so it outlives the scene it replaces.
    static void LoadSceneOnInstance(const std::string& sceneName);

    bool isKeptAcrossScenes = false;
    float adsInterTimer = 25;
    float timerCounter = 0;
    float lastShowNormalAds = 0;
    bool isWaitForLoadAds = false;
    bool lastGameLose = false;

    UserData& GetUserData() { return m_PlayerData; }
    void SetUserData(const UserData& data) { m_PlayerData = data; }
    bool IsPlayerDataLoaded() const { return m_IsDataLoaded; }
    void SetIsPlayerDataLoaded(bool value);
    int GameIndex() const { return m_PlayerData.gameIndex; }
    void SetGameIndex(int value);
    int WaveIndex() const { return m_PlayerData.waveIndex; }
    void SetWaveIndex(int value) { m_PlayerData.waveIndex = value; }
    double PlayerMoney() const { return m_PlayerData.playerMoney; }
    void SetPlayerMoney(double value);

    // Raised once the record is loaded; add and remove handlers here.
    engine::Multicast<>& PlayerDataLoaded() { return OnPlayerDataLoaded; }

    void LoadData();
    void LoadScene(const std::string& sceneName);
    void LoadScene(int sceneId);
    engine::Routine Loading(std::string loadScene);
    bool IsOAAReady();
    void ShowOAA(bool isFirstShow);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Routine InitializeGame();
    engine::Routine LoadUserData();
    // Waits until the load has reached 0.9 and the bar is full, then lets the scene activate.
    engine::Routine ActivateWhenReady(std::shared_ptr<engine::SceneLoadOperation> operation);
    UserData RecoverUnreadablePlayerFile();
    // Every save of the record goes through here: nothing is written over a damaged player file
    // that could not be kept aside.
    void SavePlayerRecord();
    static void LogNoInstance(std::string_view what);
    bool HasFirstSceneCompanions() const;

    float lastShowInter = 0;
    engine::Multicast<> OnPlayerDataLoaded;
    UserData m_PlayerData;
    bool m_IsDataLoaded = false;
    bool m_PlayerFileWritable = true;
};
