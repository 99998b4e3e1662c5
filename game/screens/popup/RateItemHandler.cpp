/*
 * Clicks go out through OnRateClick only while it has a listener; SetEnable tolerates a star
 * without either picture.
 */
#include "game/screens/popup/RateItemHandler.h"

namespace Vantrix {

void RateItemHandler::OnClick() {
    if (!OnRateClick.Empty()) OnRateClick(m_Index);
}

void RateItemHandler::SetEnable(bool isEnable) {
    m_IsEnable = isEnable;
    if (m_EnableSprite != nullptr) m_EnableSprite->SetActive(isEnable);
    if (m_DisableSprite != nullptr) m_DisableSprite->SetActive(!isEnable);
}

}  // namespace Vantrix
