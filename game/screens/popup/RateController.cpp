/*
 * Turns star taps into a rating and acts on it. Start numbers the stars and subscribes to their
 * clicks, a click relights the row, and Rate counts the lit stars to choose between a dialog and
 * the store. OnDestroy takes the subscriptions back.
 */
#include "game/screens/popup/RateController.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "game/screens/popup/PopupRoot.h"
#include "game/flow/StorageConfig.h"
#include "game/foundation/GameUtils.h"

namespace Vantrix {

void RateController::Start() {
    for (size_t i = 0; i < m_RateItems.size(); ++i) {
        if (m_RateItems[i] == nullptr) continue;
        m_RateItems[i]->m_Index = static_cast<int>(i);
        m_RateItems[i]->OnRateClick.Add(this, &RateController::OnRateItemClick);
    }
}

void RateController::OnDestroy() {
    for (auto& item : m_RateItems)
        if (item != nullptr) item->OnRateClick.Remove(this, &RateController::OnRateItemClick);
}

void RateController::OnRateItemClick(int index) {
    engine::Debug::Log("Click on: " + std::to_string(index));
    if (index < 0 || index >= static_cast<int>(m_RateItems.size())) return;
    const size_t tapped = static_cast<size_t>(index);
    try {
        // Only stars up to the tapped one are required. A missing tapped star throws before
        // anything changes, a gap below it stops the lighting partway, and gaps above it are
        // skipped.
        auto star = [&](size_t i) -> RateItemHandler& {
            if (m_RateItems[i] == nullptr) throw std::runtime_error("star " + std::to_string(i) + " is missing");
            return *m_RateItems[i];
        };
        // With stars 0 to 3 lit, a tap on 1 turns off 2 and up and leaves 0 and 1. With 0 and 1
        // lit, a tap on unlit 3 skips this step and lights 0 to 3.
        if (star(tapped).IsEnable())
            for (size_t i = tapped + 1; i < m_RateItems.size(); ++i)
                if (m_RateItems[i] != nullptr) m_RateItems[i]->SetEnable(false);
        for (size_t i = 0; i <= tapped; ++i) star(i).SetEnable(true);
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("error: ") + e.what());
    }
}

int RateController::LitStars() const {
    int count = 0;
    for (const auto& item : m_RateItems)
        if (item != nullptr && item->IsEnable()) ++count;
    return count;
}

void RateController::Rate() {
    // Reaching the minimum exactly already leads to the store, and unset stars do not count as
    // lit.
    if (LitStars() < StorageConfig::MINIMUM_RATE_SUBMIT)
        GameUtils::ShowDialog(PopupType::SIMPLE);
    else
        GameUtils::OpenAppStoreGame();
    engine::Object::Destroy(PopupRoot(*this));
}

}  // namespace Vantrix
