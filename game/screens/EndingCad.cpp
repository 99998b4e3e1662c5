/*
 * Fills a card from its ending and reports the player's choices through two static events. Start
 * and SetGameEndingSO both run Setup, which reads the saved list into wasLocked; WatchEnding
 * relies on that stored value, so an ending unlocked later needs another Setup before it can be
 * replayed. The hint is sent from the reward callback, the replay request straight from the click.
 */
#include "game/screens/EndingCad.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/storage/SaveStore.h"
#include "game/endings/GameSounds.h"
#include "game/flow/GameConfig.h"
#include "game/foundation/ArrayUtility.h"
#include "game/services/GX_AdManager.h"

namespace {
// Lets a card leave out any of these scene objects.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void EndingCad::Start() { Setup(); }

void EndingCad::SetGameEndingSO(std::shared_ptr<GameEndingSO> value) {
    currentEnding = std::move(value);
    Setup();
}

void EndingCad::Setup() {
    if (!currentEnding) {
        engine::Debug::LogError("EndingCad on '" + GetGameObject().name + "' has no ending");
        return;
    }
    if (endingName) endingName->SetText(currentEnding->endingName);
    const auto unlocked = engine::SaveStore::Load("UnlockedEndings", std::vector<std::string>{});
    // Endings are matched by their endingName text, so the saved strings must equal it.
    wasLocked = ArrayUtility::IsContain(unlocked, currentEnding->endingName);
    if (endingImg) endingImg->SetSprite(currentEnding->endListIcon);
    Show(lockImg, !wasLocked);
    Show(bgLocked, !wasLocked);
    Show(bgUnlocked, wasLocked);
    Show(tick, wasLocked);
}

void EndingCad::HintBtnClick() {
    if (GX_AdManager::Instance) {
        // The card may be destroyed before the reward arrives, so the callback holds a reference
        // it can test instead of a bare this.
        engine::Ref<EndingCad> self(this);
        GX_AdManager::Instance->ShowRewardedAd(
            [self] {
                if (self) self->OnRewardAdssuccess();
            },
            nullptr, "OnShowHint");
    }
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
}

void EndingCad::OnRewardAdssuccess() {
    // Sends the hint of the ending the card holds when the reward arrives, which may differ from
    // the one at the click.
    if (currentEnding) OnHintBtnClick->Invoke(currentEnding->hint);
}

void EndingCad::WatchEnding() {
    if (!wasLocked) return;
    GameSounds::PlayEffect(GameConfig::TAP, 1.0f);
    OnWatchEndingClick->Invoke(earthAndMeteoriEnding, currentEnding);
}
