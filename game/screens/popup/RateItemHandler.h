#pragma once
// One star of the rating dialog: its button raises OnRateClick with the star's place, and
// SetEnable shows its lit or its dark picture.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Multicast.h"

namespace Vantrix {

class RateItemHandler final : public engine::Behaviour {
public:
    using RateClick = engine::Multicast<int>;

    engine::Ref<engine::GameObject> m_EnableSprite;
    engine::Ref<engine::GameObject> m_DisableSprite;
    int m_Index = 0;
    bool m_IsEnable = false;
    RateClick OnRateClick;

    void OnClick();
    void SetEnable(bool isEnable);
    bool IsEnable() const { return m_IsEnable; }
};

}  // namespace Vantrix
