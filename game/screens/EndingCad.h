#pragma once
// One card of the ending list: locked or unlocked by the saved list, a hint after a rewarded ad,
// and, when unlocked, the replay of its ending.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/endings/GameEndingSO.h"

class EndingCad final : public engine::Behaviour {
public:
    using EndingPair = engine::Multicast<std::shared_ptr<GameEndingSO>, std::shared_ptr<GameEndingSO>>;
    static inline engine::ProcessLocal<engine::Multicast<std::string>> OnHintBtnClick{
        engine::Multicast<std::string>([](std::string) {})};
    static inline engine::ProcessLocal<EndingPair> OnWatchEndingClick{
        EndingPair([](std::shared_ptr<GameEndingSO>, std::shared_ptr<GameEndingSO>) {})};

    engine::Ref<engine::Text> endingName;
    engine::Ref<engine::Image> endingImg;
    engine::Ref<engine::GameObject> lockImg;
    engine::Ref<engine::GameObject> bgLocked;
    engine::Ref<engine::GameObject> bgUnlocked;
    engine::Ref<engine::GameObject> tick;
    std::shared_ptr<GameEndingSO> currentEnding;
    std::shared_ptr<GameEndingSO> earthAndMeteoriEnding;
    bool wasLocked = false;  // true when the ending is unlocked

    void SetGameEndingSO(std::shared_ptr<GameEndingSO> value);
    void HintBtnClick();
    void WatchEnding();

protected:
    void Start() override;

private:
    void Setup();
    void OnRewardAdssuccess();
};
