/*
 * Describes the screen components and records to the type registry, pairing text names with
 * pointers to fields and methods. The strings are independent of the C++ identifiers, so renaming
 * a member leaves its registered name as it was until the string is changed too. UiHandler is
 * described once and the panels built on it name it as their base, while the two plain records
 * come before the controller that contains them.
 */
#include "game/screens/ScreensTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/screens/EndingCad.h"
#include "game/screens/EndingListUIHandler.h"
#include "game/screens/GamePlayUIController.h"
#include "game/screens/GamePlayUIHandler.h"
#include "game/screens/HomeSceneSelectorUIHandler.h"
#include "game/screens/HomeSceneUIController.h"
#include "game/screens/OptionUIHandler.h"
#include "game/screens/SplashCanvasController.h"
#include "game/screens/TutorialUIHandler.h"

namespace game {

void RegisterScreensTypes(engine::TypeRegistry& r) {
    // The bar's running state, isCanvasLoadDone and the private progress values, is not listed;
    // StartLoading resets it at the start of each run.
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

    // TurnOn is overloaded, so its bare address would be ambiguous, and the cast picks the form
    // without arguments. currentTimeScale is public but absent from the list; TurnOn overwrites it
    // whenever it freezes the game.
    r.RegisterComponent<UiHandler>("UiHandler")
        .Field("canvasGroup", &UiHandler::canvasGroup)
        .Field("fadeInDur", &UiHandler::fadeInDur)
        .Field("fadeOutDur", &UiHandler::fadeOutDur)
        .Field("pauseGame", &UiHandler::pauseGame)
        .Method("TurnOn", static_cast<void (UiHandler::*)()>(&UiHandler::TurnOn))
        .Method("TurnOff", &UiHandler::TurnOff);
    // Both methods also serve as event handlers, so their parameters must suit the events as well
    // as this entry: none for the radar, one bool for the tutorial.
    r.RegisterComponent<GamePlayUIHandler>("GamePlayUIHandler")
        .Base<UiHandler>()
        .Field("radarBtn", &GamePlayUIHandler::radarBtn)
        .Field("bg", &GamePlayUIHandler::bg)
        .Method("OnCollectRadar", &GamePlayUIHandler::OnCollectRadar)
        .Method("OnShowTutorial", &GamePlayUIHandler::OnShowTutorial);
    // Lists only button actions, as the panel's fade and pause settings come from the UiHandler
    // base.
    r.RegisterComponent<OptionUIHandler>("OptionUIHandler")
        .Base<UiHandler>()
        .Method("HomeSceneBtnClick", &OptionUIHandler::HomeSceneBtnClick)
        .Method("HowToPlayBtnClick", &OptionUIHandler::HowToPlayBtnClick)
        .Method("CloseBtnClick", &OptionUIHandler::CloseBtnClick);
    r.RegisterComponent<TutorialUIHandler>("TutorialUIHandler")
        .Base<UiHandler>()
        .Method("OkBtnClick", &TutorialUIHandler::OkBtnClick);

    // gamePlay is not listed, since GamePlayUIController::Awake fills it from Instance at run
    // time.
    r.RegisterRecord<UiHandlerObserver>("UiHandlerObserver")
        .Field("optionUIHandler", &UiHandlerObserver::optionUIHandler)
        .Field("tutorialUIHandler", &UiHandlerObserver::tutorialUIHandler);
    r.RegisterRecord<ConfettiUi>("ConfettiUi").Field("confetties", &ConfettiUi::confetties);
    // uiHandlerObserver and confettiUi are the records registered just above, embedded by value.
    // rewardAdsReady is public yet not listed, so it starts from its C++ default of false.
    r.RegisterComponent<GamePlayUIController>("GamePlayUIController")
        .Field("isKeptAcrossScenes", &GamePlayUIController::isKeptAcrossScenes)
        .Field("uiHandlerObserver", &GamePlayUIController::uiHandlerObserver)
        .Field("confettiUi", &GamePlayUIController::confettiUi)
        .Field("moneyTxt", &GamePlayUIController::moneyTxt)
        .Field("blackLoad", &GamePlayUIController::blackLoad)
        .Field("uiCamera", &GamePlayUIController::uiCamera)
        .Method("OptionUiOpen", &GamePlayUIController::OptionUiOpen)
        .Method("PlayConfetti", &GamePlayUIController::PlayConfetti)
        .Method("OnAdsRewardNotReady", &GamePlayUIController::OnAdsRewardNotReady);

    // The two panel references are private and can be named here only because
    // HomeSceneUIController declares this function a friend, so its namespace and signature must
    // keep matching that declaration.
    r.RegisterComponent<HomeSceneUIController>("HomeSceneUIController")
        .Field("isKeptAcrossScenes", &HomeSceneUIController::isKeptAcrossScenes)
        .Field("homeSceneSelectorUIHandler", &HomeSceneUIController::homeSceneSelectorUIHandler)
        .Field("endingListUIHandler", &HomeSceneUIController::endingListUIHandler)
        .Method("HomeSelectUiOpen", &HomeSceneUIController::HomeSelectUiOpen)
        .Method("EndingListUiOpen", &HomeSceneUIController::EndingListUiOpen);
    // canClickBtn starts true in C++; a false set through this entry would leave both buttons dead
    // until the ending list's close event arrives.
    r.RegisterComponent<HomeSceneSelectorUIHandler>("HomeSceneSelectorUIHandler")
        .Base<UiHandler>()
        .Field("canClickBtn", &HomeSceneSelectorUIHandler::canClickBtn)
        .Method("StartButtonClick", &HomeSceneSelectorUIHandler::StartButtonClick)
        .Method("EndingListBtnClick", &HomeSceneSelectorUIHandler::EndingListBtnClick);
    // The popups and arrows are the list's own members, while showing and hiding the list itself
    // comes from the UiHandler base.
    r.RegisterComponent<EndingListUIHandler>("EndingListUIHandler")
        .Base<UiHandler>()
        .Field("hintPopup", &EndingListUIHandler::hintPopup)
        .Field("watchEndingPopup", &EndingListUIHandler::watchEndingPopup)
        .Field("hintTxt", &EndingListUIHandler::hintTxt)
        .Field("pages", &EndingListUIHandler::pages)
        .Field("leftArrow", &EndingListUIHandler::leftArrow)
        .Field("rightArrow", &EndingListUIHandler::rightArrow)
        .Method("LeftArrowClick", &EndingListUIHandler::LeftArrowClick)
        .Method("RightArrowClick", &EndingListUIHandler::RightArrowClick)
        .Method("CloseBtnClick", &EndingListUIHandler::CloseBtnClick)
        .Method("CloseHintBtnClick", &EndingListUIHandler::CloseHintBtnClick)
        .Method("WatchEndingBtnClick", &EndingListUIHandler::WatchEndingBtnClick)
        .Method("CloseWatchEndingBtnClick", &EndingListUIHandler::CloseWatchEndingBtnClick)
        .Method("ShowHintPopup", &EndingListUIHandler::ShowHintPopup);
    // Names no base, unlike the panels above, so UiHandler's fields and its TurnOn and TurnOff are
    // not part of this entry.
    r.RegisterComponent<EndingCad>("EndingCad")
        .Field("endingName", &EndingCad::endingName)
        .Field("endingImg", &EndingCad::endingImg)
        .Field("lockImg", &EndingCad::lockImg)
        .Field("bgLocked", &EndingCad::bgLocked)
        .Field("bgUnlocked", &EndingCad::bgUnlocked)
        .Field("tick", &EndingCad::tick)
        .Field("currentEnding", &EndingCad::currentEnding)
        .Field("earthAndMeteoriEnding", &EndingCad::earthAndMeteoriEnding)
        .Method("HintBtnClick", &EndingCad::HintBtnClick)
        .Method("WatchEnding", &EndingCad::WatchEnding);
}

}  // namespace game
