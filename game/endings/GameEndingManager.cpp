/*
 * Runs the end of a game as a chain of coroutines linked by scene events. An outcome's
 * successEvent stores a sequence in the static OnShowEarthAndMeteoriCutScene, which is then
 * awaited; only after that is an ending chosen and its own event invoked. A replay follows the
 * same path with given records but starts the dialogue directly. endingName carries the choice
 * from the start of the dialogue to UnlockedEnding, which saves it.
 */
#include "game/endings/GameEndingManager.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/routine/Delay.h"
#include "engine/storage/SaveStore.h"
#include "game/endings/GameSounds.h"
#include "game/endings/cutscenes/CutSceneManager.h"
#include "game/endings/cutscenes/EarthAndMeteoriCutScene.h"
#include "game/endings/dialogue/DialogueSystem.h"
#include "game/flow/GameConfig.h"
#include "game/foundation/ArrayUtility.h"
#include "game/foundation/SingletonRule.h"
#include "game/services/GX_AdManager.h"

namespace {
constexpr const char* kFirstCutscene = "Firstcutscene";
constexpr const char* kUnlockedEndings = "UnlockedEndings";
constexpr double kUnlockWaitMs = 2000;

// For handlers A (fails), B (locked), C (succeeds) and D, a search with skipLocked returns C. The
// result points into the vector, so it is valid only while the list is not changed.
template <class H>
H* ChooseFirstSuccess(std::vector<H>& handlers, bool skipLocked, const char* listName) {
    if (handlers.empty()) {
        engine::Debug::LogError(std::string("GameEndingManager: the list '") + listName + "' is empty; no ending can be chosen");
        return nullptr;
    }
    for (H& handler : handlers) {
        if (!handler.gameEnding) continue;
        if (skipLocked && handler.gameEnding->lockEnd) continue;
        if (handler.gameEnding->IsSuccess()) return &handler;
    }
    // The fallback is returned without regard to its conditions, its lock or even whether it has a
    // record, so callers must allow for a null gameEnding.
    return &handlers.back();
}

// Matches the same record object, not equal contents. A null record matches nothing.
template <class H>
H* FindByRecord(std::vector<H>& handlers, const std::shared_ptr<GameEndingSO>& record) {
    for (H& handler : handlers)
        if (handler.gameEnding && handler.gameEnding == record) return &handler;
    return nullptr;
}
}  // namespace

void GameEndingManager::Awake() { SingletonRule::Apply(*this, Instance, isKeptAcrossScenes); }

// Conditions read currentValue, which begins at 0 and not at startValue, so the counters must be
// reset before play.
void GameEndingManager::Start() { ResetTrackingValue(); }

// Each counter filters by key itself, so several counters with the same key are all updated.
void GameEndingManager::SendMessageToSystem(TrackingValueKey valueKey, int amount,
                                            QuestValueUpdateType questValueUpdateType) {
    for (const auto& value : trackingValues)
        if (value) value->HandleMessage(valueKey, amount, questValueUpdateType);
}

void GameEndingManager::ResetTrackingValue() {
    for (const auto& value : trackingValues)
        if (value) value->ResetValue();
}

GameEndingHandler* GameEndingManager::GetEarthAndMeteoriEnding() {
    return ChooseFirstSuccess(earthAndMeteoriEndings, false, "earthAndMeteoriEndings");
}

DialogEndingHandler* GameEndingManager::GetGameEnding() {
    return ChooseFirstSuccess(gameEndingHandlers, true, "gameEndingHandlers");
}

void GameEndingManager::ShowCutScene() { GameEndingFlow().Forget(); }

void GameEndingManager::ShowCutScene(const std::shared_ptr<GameEndingSO>& _eAndM,
                                     const std::shared_ptr<GameEndingSO>& _currentEnd) {
    ReplayFlow(_eAndM, _currentEnd).Forget();
}

// The selection stays in place after it has played, so an outcome's successEvent has to store its
// own before this runs.
engine::Task<> GameEndingManager::PlaySelectedSequence() {
    if (!*OnShowEarthAndMeteoriCutScene)
        throw std::runtime_error("GameEndingManager: no earth-and-meteor sequence has been selected");
    co_await (*OnShowEarthAndMeteoriCutScene)();
}

engine::Task<> GameEndingManager::GameEndingFlow() {
    if (GX_AdManager::Instance) GX_AdManager::Instance->HideBanner();
    GameEndingHandler* outcome = GetEarthAndMeteoriEnding();
    if (!outcome) co_return;
    outcome->successEvent.Invoke();
    co_await PlaySelectedSequence();

    // The first completed sequence only saves the flag; an interstitial is requested from the
    // second one on.
    if (engine::SaveStore::Load(kFirstCutscene, false)) {
        if (GX_AdManager::Instance) GX_AdManager::Instance->ShowInterstitial("");
    } else {
        engine::SaveStore::Save(kFirstCutscene, true);
    }
    // Chosen only now, so messages that arrive during the sequence still count toward the ending.
    DialogEndingHandler* ending = GetGameEnding();
    if (!ending) co_return;
    ending->successEvent.Invoke();
}

// The records are taken by value because the coroutine outlives the call that started it and still
// reads currentEnd after the wait.
engine::Task<> GameEndingManager::ReplayFlow(std::shared_ptr<GameEndingSO> eAndM,
                                             std::shared_ptr<GameEndingSO> currentEnd) {
    // Both records are looked up before any event fires, so a wrong one throws before anything has
    // played.
    GameEndingHandler* outcome = FindByRecord(earthAndMeteoriEndings, eAndM);
    if (!outcome) throw std::runtime_error("GameEndingManager: the replayed outcome is not in earthAndMeteoriEndings");
    DialogEndingHandler* ending = FindByRecord(gameEndingHandlers, currentEnd);
    if (!ending) throw std::runtime_error("GameEndingManager: the replayed ending is not in gameEndingHandlers");
    // Copied out so that the pointer into the handler list is not needed after the wait.
    const CutSceneName cutScene = ending->cutSceneName;
    outcome->successEvent.Invoke();
    co_await PlaySelectedSequence();
    endingName = currentEnd->endingName;
    StartDialogueOf(cutScene);
}

namespace {
// Throws while the sequence is being selected, not later when it is due to play.
engine::Ref<EarthAndMeteoriCutScene> SelectedSequenceScene() {
    if (!CutSceneManager::Instance) throw std::runtime_error("GameEndingManager: the scene has no CutSceneManager");
    return CutSceneManager::Instance->earthAndMeteoriCutScene;
}
}  // namespace

// The stored function belongs to the process and can outlive the scene, so it captures a Ref
// instead of a raw pointer and resolves it only when played.
void GameEndingManager::MeteoriCollid() {
    engine::Ref<EarthAndMeteoriCutScene> scene(SelectedSequenceScene());
    *OnShowEarthAndMeteoriCutScene = [scene]() { return EarthAndMeteoriCutScene::Require(scene).MeteoriCollid(); };
}

void GameEndingManager::NuclearToEarth() {
    engine::Ref<EarthAndMeteoriCutScene> scene(SelectedSequenceScene());
    *OnShowEarthAndMeteoriCutScene = [scene]() { return EarthAndMeteoriCutScene::Require(scene).NuclearToEarth(); };
}

void GameEndingManager::NuclearToMeteori() {
    engine::Ref<EarthAndMeteoriCutScene> scene(SelectedSequenceScene());
    *OnShowEarthAndMeteoriCutScene = [scene]() { return EarthAndMeteoriCutScene::Require(scene).NuclearToMeteori(); };
}

// Chooses afresh from the counters as they stand now, by the same rule as GameEndingFlow.
void GameEndingManager::ShowDialogCutScene() {
    DialogEndingHandler* ending = Instance->GetGameEnding();
    if (!ending) return;
    // Named before the dialogue starts: a dialogue that ends inside the start call unlocks this one.
    endingName = ending->gameEnding ? ending->gameEnding->endingName : std::string();
    StartDialogueOf(ending->cutSceneName);
}

// A missing manager throws, while a name without a cut scene is only logged and no dialogue
// starts.
void GameEndingManager::StartDialogueOf(CutSceneName name) {
    if (!CutSceneManager::Instance) throw std::runtime_error("GameEndingManager: the scene has no CutSceneManager");
    CutScene* cutScene = CutSceneManager::Instance->GetCutSceneByName(name);
    if (!cutScene) {
        engine::Debug::LogError("GameEndingManager: no cut scene is named " + std::to_string(static_cast<int>(name)));
        return;
    }
    if (!DialogueSystem::Instance) throw std::runtime_error("GameEndingManager: the scene has no DialogueSystem");
    DialogueSystem::Instance->StartDialogue(cutScene->dialogue);
}

std::string GameEndingManager::UnlockMessage(const std::string& name) {
    return "You've unlocked the '" + name + "' ending to the ending list!";
}

engine::Task<> GameEndingManager::UnlockedEnding() { co_await UnclockEnding(endingName.value_or(std::string())); }

// The message text is set even for an ending that is already unlocked, but the popup, sound and
// wait follow only for a new one. With A saved, B gives the list A, B; a second B returns at the
// duplicate check.
engine::Task<> GameEndingManager::UnclockEnding(std::string name) {
    if (unlockNewEndingTxt) unlockNewEndingTxt->SetText(UnlockMessage(name));
    std::vector<std::string> unlocked = engine::SaveStore::Load(kUnlockedEndings, std::vector<std::string>{});
    if (ArrayUtility::IsContain(unlocked, name)) co_return;
    unlocked.push_back(name);
    // Saved before the popup and the wait, so the unlock is kept if the manager is destroyed
    // meanwhile.
    engine::SaveStore::Save(kUnlockedEndings, unlocked);
    if (unlockNewEndingPopup) unlockNewEndingPopup->SetActive(true);
    GameSounds::PlayEffect(GameConfig::UNLOCK_NEW_ENDING, 1.0f);
    // Real time, so it runs out at time scale 0 too; a member task, it ends with the scene.
    co_await engine::Delay::RealMilliseconds(kUnlockWaitMs);
}

void GameEndingManager::PlayHeavenBGM() { GameSounds::PlayMusic(GameConfig::HEAVEN); }

void GameEndingManager::PlayEndingBGM() { GameSounds::PlayMusic(GameConfig::BGM_ENDING); }
