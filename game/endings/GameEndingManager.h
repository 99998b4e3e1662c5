#pragma once
// Counts a game through its tracking values and, when the game ends, chooses and plays an
// earth-and-meteor outcome and then an ending's dialogue cut scene; the dialogue's end unlocks the
// ending in the save store. The home scene replays an unlocked ending through the same stages.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/routine/Task.h"
#include "engine/ui/Text.h"
#include "game/endings/GameEndingHandler.h"
#include "game/endings/TrackingValue.h"

class GameEndingManager final : public engine::Behaviour {
public:
    static inline engine::StaticRef<GameEndingManager> Instance;
    // The earth-and-meteor sequence selected last; it belongs to the process, not to a scene.
    static inline engine::ProcessLocal<std::function<engine::Task<>()>> OnShowEarthAndMeteoriCutScene;

    bool isKeptAcrossScenes = false;
    std::vector<std::shared_ptr<TrackingValue>> trackingValues;
    std::vector<GameEndingHandler> earthAndMeteoriEndings;
    std::vector<DialogEndingHandler> gameEndingHandlers;
    engine::Ref<engine::GameObject> unlockNewEndingPopup;
    engine::Ref<engine::Text> unlockNewEndingTxt;
    std::optional<std::string> endingName;  // the ending whose dialogue plays now

    // The one entry point for game events.
    void SendMessageToSystem(TrackingValueKey valueKey, int amount, QuestValueUpdateType questValueUpdateType);
    void ResetTrackingValue();

    // The first handler whose record succeeds, else the list's last; nullptr (logged) for an empty list.
    GameEndingHandler* GetEarthAndMeteoriEnding();
    // As above, skipping records marked lockEnd.
    DialogEndingHandler* GetGameEnding();

    // The game-ending flow; runs on by itself from its first wait.
    void ShowCutScene();
    // The replay flow of two given records.
    void ShowCutScene(const std::shared_ptr<GameEndingSO>& _eAndM, const std::shared_ptr<GameEndingSO>& _currentEnd);

    void MeteoriCollid();
    void NuclearToEarth();
    void NuclearToMeteori();
    void ShowDialogCutScene();

    engine::Task<> UnlockedEnding();
    engine::Task<> UnclockEnding(std::string name);

    void PlayHeavenBGM();
    void PlayEndingBGM();

    // The unlock message of a name.
    static std::string UnlockMessage(const std::string& name);

protected:
    void Awake() override;
    void Start() override;

private:
    // Member tasks: once the manager is destroyed they never go on, and a sequence cut short (its
    // scene gone) ends them as cancelled.
    engine::Task<> GameEndingFlow();
    engine::Task<> ReplayFlow(std::shared_ptr<GameEndingSO> eAndM, std::shared_ptr<GameEndingSO> currentEnd);
    engine::Task<> PlaySelectedSequence();
    void StartDialogueOf(CutSceneName name);
};
