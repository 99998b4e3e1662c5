#pragma once
// The framework manager, once per process: its first frame starts the online services; in test
// mode the keys A and S open the rating and the update popups.
#include "game/foundation/Singleton.h"

namespace Vantrix {

class VantrixManager final : public Singleton<VantrixManager> {
public:
    bool m_TestMode = false;

    void ShowUpdatePopup();
    void ShowRatePopup();
    void ShowMessageDialog();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Vantrix
