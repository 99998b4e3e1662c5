/*
 * Stages the intro through small steps that switch the anchor's animation, the backgrounds and the
 * vest. BeginCutScene and SuccessEvent bracket it: the first shows the intro and raises
 * OnBlockNative with true, the second hides it, begins play and raises the event with false. Scene
 * parts that are not set are skipped.
 */
#include "game/endings/cutscenes/FirstCutScene.h"

#include "engine/tween/Tweens.h"
#include "game/endings/GameSounds.h"
#include "game/endings/dialogue/DialogueSystem.h"
#include "game/flow/GameConfig.h"
#include "game/flow/GamePlayManager.h"
#include "game/services/NativeAdObject.h"

void FirstCutScene::BeginCutScene() {
    GetGameObject().SetActive(true);
    NativeAdObject::OnBlockNative->Invoke(true);
}

void FirstCutScene::SwitchAnchor(const char* state) {
    if (newsAnchor) newsAnchor->CrossFade(state, 0);
}

void FirstCutScene::NewsAnchorFear() { SwitchAnchor("Fear"); }
void FirstCutScene::NewsAnchorReadyUndress() { SwitchAnchor("ReadyUndress"); }
void FirstCutScene::NewsAnchorStartUndress() { SwitchAnchor("StartUndress"); }

void FirstCutScene::VestAnim() {
    if (!vest) return;
    vest->GetGameObject().SetActive(true);
    const engine::Vector3 origin = GetTransform().Position();
    // Two yoyo loops of 0.5 s take the vest up and back down in the same 1 s as the sideways move,
    // which makes an arc. The peak is measured from the intro's position, not the vest's: with the
    // intro at y = 100 it is 700 by default.
    engine::Tweens::MoveY(*vest, origin.y + vestTossHeight, 0.5f).SetLoops(2, engine::LoopType::Yoyo);
    engine::Tweens::MoveX(*vest, origin.x + vestTossDistance, 1.0f);
    engine::Tweens::RotateLocal(*vest, {0, 0, 0}, 1.0f, engine::RotationMode::Shortest);
}

void FirstCutScene::ChangeToOut() {
    if (bg_1) bg_1->SetActive(false);
    if (bg_2) bg_2->SetActive(false);
    if (bg_3) bg_3->SetActive(true);
}

void FirstCutScene::ChangeToPlayerHome() {
    if (bg_1) bg_1->SetActive(false);
    if (bg_2) bg_2->SetActive(true);
    if (bg_3) bg_3->SetActive(false);
}

void FirstCutScene::SkipBtnClick() {
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
    DialogueSystem::Instance->StopDialogue();
}

void FirstCutScene::SuccessEvent() {
    GetGameObject().SetActive(false);
    if (GamePlayManager::Instance) GamePlayManager::Instance->GamePlayBegin();
    NativeAdObject::OnBlockNative->Invoke(false);
}

void FirstCutScene::SaveState() {
    if (wasSaveState || !vest) return;
    vestStartPos = vest->LocalPosition();
    wasSaveState = true;
}

void FirstCutScene::ResetState() {
    // Must come before the vest is moved; otherwise the first reset would put it at the zero
    // default of vestStartPos.
    SaveState();
    if (vest) {
        vest->SetLocalPosition(vestStartPos);
        // The tilt that VestAnim turns back to 0.
        vest->SetLocalEulerAngles({0, 0, 90});
        vest->GetGameObject().SetActive(false);
    }
    SwitchAnchor("Idle");
    if (bg_1) bg_1->SetActive(true);
    if (bg_2) bg_2->SetActive(false);
    if (bg_2_scene1) bg_2_scene1->SetActive(true);
    if (bg_2_scene2) bg_2_scene2->SetActive(false);
    if (bg_2_scene3) bg_2_scene3->SetActive(false);
}
