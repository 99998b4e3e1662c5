#pragma once
// An endless spin about the local z axis, one turn every 2 seconds from a start of 0, on game time.
#include "engine/core/Behaviour.h"

namespace Lumeno {

class Rotator final : public engine::Behaviour {
protected:
    void Start() override;
    void OnDestroy() override { KillTweens(); }

private:
    void KillTweens();
};

}  // namespace Lumeno
