/*
 * Runs the paged ending list and its two popups. While enabled it listens to the cards' static
 * events, so a card can open a popup without a reference to this handler. The arrows change
 * currentPage through SetCurrentPage, and SetupPages derives the visible page and arrows from it.
 * Opening a popup raises OnBlockNative with true and its close button raises it with false, so the
 * two must stay paired.
 */
#include "game/screens/EndingListUIHandler.h"

#include "engine/routine/Waits.h"
#include "game/endings/GameEndingManager.h"
#include "game/endings/GameSounds.h"
#include "game/flow/GameConfig.h"
#include "game/screens/EndingCad.h"
#include "game/screens/HomeSceneUIController.h"
#include "game/services/GX_AdManager.h"
#include "game/services/NativeAdObject.h"

void EndingListUIHandler::OnEnable() {
    EndingCad::OnHintBtnClick->Add(this, &EndingListUIHandler::ShowHintPopup);
    EndingCad::OnWatchEndingClick->Add(this, &EndingListUIHandler::ShowWatchEndingPopup);
}

// The events are static and outlast this object, so every Add in OnEnable needs its matching
// Remove here.
void EndingListUIHandler::OnDisable() {
    EndingCad::OnHintBtnClick->Remove(this, &EndingListUIHandler::ShowHintPopup);
    EndingCad::OnWatchEndingClick->Remove(this, &EndingListUIHandler::ShowWatchEndingPopup);
}

engine::Routine EndingListUIHandler::OnTurnOn(std::any) {
    // The pages are set one frame after turning on. currentPage is not reset, so the list reopens
    // on the page last shown.
    co_await engine::WaitNextFrame{};
    SetupPages();
}

void EndingListUIHandler::SetCurrentPage(int value) {
    currentPage = value;
    SetupPages();
}

void EndingListUIHandler::SetupPages() {
    // With three pages and currentPage 1, only the middle page is active and both arrows show; at
    // 2 the right arrow goes, as 2 < 2 is false.
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == currentPage);
    if (engine::GameObject* left = leftArrow.Get()) left->SetActive(currentPage > 0);
    // The size is cast before the subtraction: with no pages this gives -1 and hides the arrow,
    // where an unsigned 0 - 1 would wrap to a huge number.
    if (engine::GameObject* right = rightArrow.Get()) right->SetActive(currentPage < static_cast<int>(pages.size()) - 1);
}

void EndingListUIHandler::LeftArrowClick() {
    // Repeats the arrow's own limit, so a call on the first page neither changes the page nor
    // plays the sound.
    if (currentPage <= 0) return;
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
    SetCurrentPage(currentPage - 1);
}

void EndingListUIHandler::RightArrowClick() {
    if (currentPage >= static_cast<int>(pages.size()) - 1) return;
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
    SetCurrentPage(currentPage + 1);
}

void EndingListUIHandler::CloseBtnClick() {
    HomeSceneUIController::Instance->HomeSelectUiOpen();
    TurnOff();
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
    // Listeners are told last, after the home menu has been asked to open and this screen to turn
    // off.
    OnCloseEndingList->Invoke();
}

void EndingListUIHandler::ShowHintPopup(std::string _hint) {
    if (hintTxt) hintTxt->SetText(std::move(_hint));
    if (hintPopup) hintPopup->SetActive(true);
    NativeAdObject::OnBlockNative->Invoke(true);
}

void EndingListUIHandler::ShowWatchEndingPopup(std::shared_ptr<GameEndingSO> earthAndMeteoriEnding,
                                               std::shared_ptr<GameEndingSO> _currentEnding) {
    // Both endings are kept because the replay starts later, from the popup's button, which passes
    // no arguments.
    earthAndMeteori = std::move(earthAndMeteoriEnding);
    currentEnding = std::move(_currentEnding);
    if (watchEndingPopup) watchEndingPopup->SetActive(true);
    NativeAdObject::OnBlockNative->Invoke(true);
}

void EndingListUIHandler::CloseHintBtnClick() {
    if (hintPopup) hintPopup->SetActive(false);
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
    NativeAdObject::OnBlockNative->Invoke(false);
}

void EndingListUIHandler::WatchEndingBtnClick() {
    // The replay ends in a fresh home scene; until then the popup stays up and a second press
    // must not start a second replay.
    if (m_replayStarted) return;
    // Set before the replay is requested and not cleared anywhere in this class, so one handler
    // starts at most one replay.
    m_replayStarted = true;
    // The ad manager is optional here: without one the replay still starts.
    if (GX_AdManager::Instance) GX_AdManager::Instance->HideBanner();
    GameEndingManager::Instance->ShowCutScene(earthAndMeteori, currentEnding);
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
}

// Leaves the remembered endings in place; the next ShowWatchEndingPopup overwrites them.
void EndingListUIHandler::CloseWatchEndingBtnClick() {
    if (watchEndingPopup) watchEndingPopup->SetActive(false);
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
    NativeAdObject::OnBlockNative->Invoke(false);
}
