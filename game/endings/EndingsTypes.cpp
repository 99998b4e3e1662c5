/*
 * Describes the endings' enums, assets, records and components to the type registry, pairing names
 * with member pointers. RegisterEndingsTypes is the entry point and calls the groups in a fixed
 * order, then adds the run report sections. Within the groups, types are built from the inside
 * out: a contained record or a base is registered before the type that uses it. RegisterTracking
 * has to run before RegisterCutScenes for this to hold, because CutSceneName is registered there.
 * The registered methods include the steps that scene data binds to events.
 */
#include "game/endings/EndingsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/endings/EndingsRunReport.h"
#include "game/endings/GameEndingManager.h"
#include "game/endings/cutscenes/CutSceneManager.h"
#include "game/endings/cutscenes/EarthAndMeteoriCutScene.h"
#include "game/endings/cutscenes/FirstCutScene.h"
#include "game/endings/cutscenes/NormalEndCutScene.h"
#include "game/endings/dialogue/DialogueSystem.h"
#include "game/endings/dialogue/LumenoDialogueTypes.h"
#include "game/flow/GamePlayTypes.h"

namespace game {

namespace {

// The key strings below are the same as those in TrackingValueKeyName, and nothing but care keeps
// the two lists in step. A new key needs an entry in both; otherwise the run report shows it as
// "Unknown".
void RegisterTracking(engine::TypeRegistry& r) {
    r.RegisterEnum<TrackingValueKey>("TrackingValueKey",
                                     {{"UseNuclearBomb", TrackingValueKey::UseNuclearBomb},
                                      {"UseNuclearBombInMeteori", TrackingValueKey::UseNuclearBombInMeteori},
                                      {"SpaceRocketFlyUp", TrackingValueKey::SpaceRocketFlyUp},
                                      {"KillHuman", TrackingValueKey::KillHuman},
                                      {"KillAnimal", TrackingValueKey::KillAnimal},
                                      {"KissGirl", TrackingValueKey::KissGirl},
                                      {"KissBoy", TrackingValueKey::KissBoy},
                                      {"PlayerHit", TrackingValueKey::PlayerHit},
                                      {"WhiteDogFollow", TrackingValueKey::WhiteDogFollow},
                                      {"AvoidMeteori", TrackingValueKey::AvoidMeteori},
                                      {"CarDestroyed", TrackingValueKey::CarDestroyed}});
    // With a counter at 3, an amount of 2 gives 5 under ModifyByMessageValue and 2 under
    // SetToMessageValue.
    r.RegisterEnum<QuestValueUpdateType>("QuestValueUpdateType",
                                         {{"ModifyByMessageValue", QuestValueUpdateType::ModifyByMessageValue},
                                          {"SetToMessageValue", QuestValueUpdateType::SetToMessageValue}});
    // With a conditionValue of 3, a counter at 2 passes only LessOrEquals, at 4 only
    // GreaterOrEquals, and at 3 both.
    r.RegisterEnum<ConditionType>("ConditionType", {{"GreaterOrEquals", ConditionType::GreaterOrEquals},
                                                    {"LessOrEquals", ConditionType::LessOrEquals}});
    // These names link an ending to its cut scene: DialogEndingHandler and CutScene each carry a
    // CutSceneName, and CutSceneManager looks for the equal one.
    r.RegisterEnum<CutSceneName>("CutSceneName", {{"FirstCutScene", CutSceneName::FirstCutScene},
                                                  {"NormalEnd", CutSceneName::NormalEnd},
                                                  {"Co_suicide", CutSceneName::Co_suicide},
                                                  {"MeteorExplosion", CutSceneName::MeteorExplosion},
                                                  {"Murderer", CutSceneName::Murderer},
                                                  {"NoOneLeftBehind", CutSceneName::NoOneLeftBehind},
                                                  {"HappyLastTime", CutSceneName::HappyLastTime},
                                                  {"LastPrideMinute", CutSceneName::LastPrideMinute},
                                                  {"TrashyMurderer", CutSceneName::TrashyMurderer},
                                                  {"WhatIsThat", CutSceneName::WhatIsThat},
                                                  {"DogLover", CutSceneName::DogLover},
                                                  {"EscapeAlone", CutSceneName::EscapeAlone},
                                                  {"Environmentalist", CutSceneName::Environmentalist}});

    // currentValue is not registered because it is run state: ResetValue fills it from startValue.
    r.RegisterDataAsset<TrackingValue>("TrackingValue")
        .Field("valueKey", &TrackingValue::valueKey)
        .Field("startValue", &TrackingValue::startValue);
    // A single condition left without a trackingValue keeps its whole ending from succeeding,
    // since IsSuccess needs all of them to hold.
    r.RegisterRecord<Condition>("Condition")
        .Field("trackingValue", &Condition::trackingValue)
        .Field("conditionType", &Condition::conditionType)
        .Field("conditionValue", &Condition::conditionValue);
    // Changing an endingName in the data makes that ending count as new, because earlier unlocks
    // were saved under the old string. lockEnd matters only in gameEndingHandlers; the choice
    // among earthAndMeteoriEndings ignores it.
    r.RegisterDataAsset<GameEndingSO>("GameEndingSO")
        .Field("endingName", &GameEndingSO::endingName)
        .Field("hint", &GameEndingSO::hint)
        .Field("endListIcon", &GameEndingSO::endListIcon)
        .Field("lockEnd", &GameEndingSO::lockEnd)
        .Field("conditions", &GameEndingSO::conditions);
    // A replay finds its handler by comparing gameEnding pointers, so the handler and the caller
    // must refer to the same asset object, not to two with equal contents.
    r.RegisterRecord<GameEndingHandler>("GameEndingHandler")
        .Field("gameEnding", &GameEndingHandler::gameEnding)
        .Field("successEvent", &GameEndingHandler::successEvent);
    // gameEnding and successEvent come from the base registered just above, so only the added
    // field is listed.
    r.RegisterRecord<DialogEndingHandler>("DialogEndingHandler")
        .Base<GameEndingHandler>()
        .Field("cutSceneName", &DialogEndingHandler::cutSceneName);
    // The order of both handler lists is part of the rules: the first success wins and the last
    // entry is the fallback. An outcome's successEvent is expected to select a sequence, which
    // MeteoriCollid, NuclearToEarth and NuclearToMeteori do. endingName is left out because it is
    // set while the game runs.
    r.RegisterComponent<GameEndingManager>("GameEndingManager")
        .Field("isKeptAcrossScenes", &GameEndingManager::isKeptAcrossScenes)
        .Field("trackingValues", &GameEndingManager::trackingValues)
        .Field("earthAndMeteoriEndings", &GameEndingManager::earthAndMeteoriEndings)
        .Field("gameEndingHandlers", &GameEndingManager::gameEndingHandlers)
        .Field("unlockNewEndingPopup", &GameEndingManager::unlockNewEndingPopup)
        .Field("unlockNewEndingTxt", &GameEndingManager::unlockNewEndingTxt)
        .Method("ResetTrackingValue", &GameEndingManager::ResetTrackingValue)
        .Method("MeteoriCollid", &GameEndingManager::MeteoriCollid)
        .Method("NuclearToEarth", &GameEndingManager::NuclearToEarth)
        .Method("NuclearToMeteori", &GameEndingManager::NuclearToMeteori)
        .Method("ShowDialogCutScene", &GameEndingManager::ShowDialogCutScene)
        .Method("PlayHeavenBGM", &GameEndingManager::PlayHeavenBGM)
        .Method("PlayEndingBGM", &GameEndingManager::PlayEndingBGM);
}

// A Dialogue holds dialogs and a Dialog holds sentences, so the registration starts from Sentence.
void RegisterDialogue(engine::TypeRegistry& r) {
    // currentEvent is where scene data attaches a cut scene's steps to a single sentence.
    r.RegisterRecord<Sentence>("Sentence")
        .Field("sentence", &Sentence::sentence)
        .Field("currentEvent", &Sentence::currentEvent);
    r.RegisterRecord<Dialog>("Dialog")
        .Field("talkerName", &Dialog::talkerName)
        .Field("talkerAvatar", &Dialog::talkerAvatar)
        .Field("sentences", &Dialog::sentences);
    // This successEvent belongs to the dialogue as a whole, apart from the currentEvent of each
    // sentence.
    r.RegisterRecord<Dialogue>("Dialogue")
        .Field("dialogs", &Dialogue::dialogs)
        .Field("successEvent", &Dialogue::successEvent);
    // StartDialogue is not among the named methods: it takes a Dialogue and is called from code,
    // by GameEndingManager and CutSceneManager.
    r.RegisterComponent<DialogueSystem>("DialogueSystem")
        .Field("isKeptAcrossScenes", &DialogueSystem::isKeptAcrossScenes)
        .Field("talkerName", &DialogueSystem::talkerName)
        .Field("talkerAvatar", &DialogueSystem::talkerAvatar)
        .Field("sentenceTxt", &DialogueSystem::sentenceTxt)
        .Field("triIcon", &DialogueSystem::triIcon)
        .Field("dialoguePopup", &DialogueSystem::dialoguePopup)
        .Method("DisplayNextSentence", &DialogueSystem::DisplayNextSentence)
        .Method("StopDialogue", &DialogueSystem::StopDialogue);
}

void RegisterCutScenes(engine::TypeRegistry& r) {
    // SkipBtnClick is pure virtual, so a call through this base member pointer reaches the derived
    // class's override. The cut scenes below need not list it again.
    r.RegisterComponent<CutScene>("CutScene")
        .Field("cutSceneName", &CutScene::cutSceneName)
        .Field("dialogue", &CutScene::dialogue)
        .Method("SkipBtnClick", &CutScene::SkipBtnClick);
    // cutSceneName and dialogue come from the CutScene base. The methods are registered one by one
    // so that events can name them as separate steps; renaming a string here breaks the events
    // that use it, even though the code still compiles.
    r.RegisterComponent<FirstCutScene>("FirstCutScene")
        .Base<CutScene>()
        .Field("newsAnchor", &FirstCutScene::newsAnchor)
        .Field("vest", &FirstCutScene::vest)
        .Field("bg_1", &FirstCutScene::bg_1)
        .Field("bg_2", &FirstCutScene::bg_2)
        .Field("bg_3", &FirstCutScene::bg_3)
        .Field("bg_2_scene1", &FirstCutScene::bg_2_scene1)
        .Field("bg_2_scene2", &FirstCutScene::bg_2_scene2)
        .Field("bg_2_scene3", &FirstCutScene::bg_2_scene3)
        .Field("vestTossHeight", &FirstCutScene::vestTossHeight)
        .Field("vestTossDistance", &FirstCutScene::vestTossDistance)
        .Method("BeginCutScene", &FirstCutScene::BeginCutScene)
        .Method("NewsAnchorFear", &FirstCutScene::NewsAnchorFear)
        .Method("NewsAnchorReadyUndress", &FirstCutScene::NewsAnchorReadyUndress)
        .Method("NewsAnchorStartUndress", &FirstCutScene::NewsAnchorStartUndress)
        .Method("VestAnim", &FirstCutScene::VestAnim)
        .Method("ChangeToOut", &FirstCutScene::ChangeToOut)
        .Method("ChangeToPlayerHome", &FirstCutScene::ChangeToPlayerHome)
        .Method("SuccessEvent", &FirstCutScene::SuccessEvent)
        .Method("SaveState", &FirstCutScene::SaveState)
        .Method("ResetState", &FirstCutScene::ResetState);
    // BeginCutScene and SuccessEvent are registered here as well as for FirstCutScene because the
    // CutScene base declares neither.
    r.RegisterComponent<NormalEndCutScene>("NormalEndCutScene")
        .Base<CutScene>()
        .Field("you", &NormalEndCutScene::you)
        .Field("cutScene", &NormalEndCutScene::cutScene)
        .Method("BeginCutScene", &NormalEndCutScene::BeginCutScene)
        .Method("NewsAnchorHit", &NormalEndCutScene::NewsAnchorHit)
        .Method("NewsAnchorIdle", &NormalEndCutScene::NewsAnchorIdle)
        .Method("NewsAnchorVib", &NormalEndCutScene::NewsAnchorVib)
        .Method("SuccessEvent", &NormalEndCutScene::SuccessEvent);
    // Registered without the CutScene base and without methods: GameEndingManager reaches it
    // through CutSceneManager::earthAndMeteoriCutScene and calls its sequences from code.
    r.RegisterComponent<EarthAndMeteoriCutScene>("EarthAndMeteoriCutScene")
        .Field("meteoriTrans", &EarthAndMeteoriCutScene::meteoriTrans)
        .Field("earthTrans", &EarthAndMeteoriCutScene::earthTrans)
        .Field("nuclearBombTrans", &EarthAndMeteoriCutScene::nuclearBombTrans)
        .Field("flashTrans", &EarthAndMeteoriCutScene::flashTrans)
        .Field("bombRiseDistance", &EarthAndMeteoriCutScene::bombRiseDistance)
        .Field("flashScale", &EarthAndMeteoriCutScene::flashScale);
    // A cut scene has to be listed in cutScenes to be found by name. If two entries carry the same
    // name, the earlier one is used.
    r.RegisterComponent<CutSceneManager>("CutSceneManager")
        .Field("isKeptAcrossScenes", &CutSceneManager::isKeptAcrossScenes)
        .Field("cutScenes", &CutSceneManager::cutScenes)
        .Field("earthAndMeteoriCutScene", &CutSceneManager::earthAndMeteoriCutScene);
}

}  // namespace

// Tracking comes before the cut scenes because it registers the CutSceneName enum, and dialogue
// comes before them because a CutScene has a Dialogue field.
void RegisterEndingsTypes(engine::TypeRegistry& r) {
    RegisterGamePlayTypes(r);
    RegisterTracking(r);
    RegisterDialogue(r);
    RegisterLumenoDialogueTypes(r);
    RegisterCutScenes(r);
    AddEndingsReportSections();
}

}  // namespace game
