#pragma once
// A wobble that rotates an icon back and forth around its rest angles with an amplitude that
// decays from maxSin to 0 over timeShake, repeated `loop` times (negative: until stopped), one
// start every `delay` seconds of game time. The swing's phase runs on real time.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class TypeRegistry;
}

namespace Lumeno {

class IconShake final : public engine::Behaviour {
public:
    void PlayShake();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    friend void RegisterDecorationTypes(engine::TypeRegistry&);
    void Shake(std::function<void()> successCallback = {});
    engine::Routine Shake_IE();

    engine::Vector3 shake{0, 0, 0};
    float maxSin = 30;
    float timeShake = 1.5f;
    float startDelay = 0;
    float delay = 2;
    bool autoPlay = false;
    int loop = 0;
    engine::Vector3 localEulerAngles{0, 0, 0};
    engine::RoutineHandle routine;
};

}  // namespace Lumeno
