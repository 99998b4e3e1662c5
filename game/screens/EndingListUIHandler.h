#pragma once
// The ending list: pages of ending cards, the hint popup and the popup that replays an ending.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/Text.h"
#include "game/endings/GameEndingSO.h"
#include "game/screens/UiHandler.h"

class EndingListUIHandler final : public UiHandler {
public:
    static inline engine::ProcessLocal<engine::Multicast<>> OnCloseEndingList{engine::Multicast<>([] {})};

    engine::Ref<engine::GameObject> hintPopup;
    engine::Ref<engine::GameObject> watchEndingPopup;
    engine::Ref<engine::Text> hintTxt;
    std::vector<engine::Ref<engine::GameObject>> pages;
    // Shown only where they lead somewhere: no left arrow on the first page, no right on the last.
    engine::Ref<engine::GameObject> leftArrow;
    engine::Ref<engine::GameObject> rightArrow;

    void LeftArrowClick();
    void RightArrowClick();
    void CloseBtnClick();
    void CloseHintBtnClick();
    // Starts the replay once: a second press while it runs changes nothing.
    void WatchEndingBtnClick();
    void CloseWatchEndingBtnClick();
    void ShowHintPopup(std::string _hint);

    int CurrentPage() const { return currentPage; }
    const std::shared_ptr<GameEndingSO>& RememberedOutcome() const { return earthAndMeteori; }
    const std::shared_ptr<GameEndingSO>& RememberedEnding() const { return currentEnding; }

protected:
    void SetCurrentPage(int value);
    void SetupPages();
    void ShowWatchEndingPopup(std::shared_ptr<GameEndingSO> earthAndMeteoriEnding,
                              std::shared_ptr<GameEndingSO> _currentEnding);
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine OnTurnOn(std::any value) override;

private:
    int currentPage = 0;
    std::shared_ptr<GameEndingSO> earthAndMeteori;
    std::shared_ptr<GameEndingSO> currentEnding;
    bool m_replayStarted = false;
};
