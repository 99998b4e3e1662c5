#pragma once
// An endless up-and-down bob of `offset` around the object's first height, phase-shifted by its
// layer so that several layers peak one after another, timeWave / (maxLayer - 1) apart.
#include "engine/core/Behaviour.h"

namespace engine {
class TypeRegistry;
}

namespace Lumeno {

class SmoothWave final : public engine::Behaviour {
public:
    float CurrentY() const { return currentY; }
    float Phase() const { return val; }

protected:
    void Start() override;
    void OnDestroy() override { KillTweens(); }

private:
    friend void RegisterDecorationTypes(engine::TypeRegistry&);
    void KillTweens();

    float offset = 2;
    float timeWave = 1;
    int maxLayer = 5;
    int waveLayer = 0;
    float currentY = 0;
    float val = 0;
};

}  // namespace Lumeno
