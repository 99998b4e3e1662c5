#pragma once
// The star rating dialog: a tap lights the stars up to the tapped one; submitting with fewer than
// StorageConfig::MINIMUM_RATE_SUBMIT stars asks for the SIMPLE popup, with more opens the store
// page; either way the popup that holds the dialog closes.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/screens/popup/RateItemHandler.h"

namespace Vantrix {

class RateController final : public engine::Behaviour {
public:
    std::vector<engine::Ref<RateItemHandler>> m_RateItems;

    void OnRateItemClick(int index);
    void Rate();
    int LitStars() const;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Vantrix
