#pragma once
// Shows and logs the frame rate of the frame at which each refresh falls, once per refresh
// period of real time; the first refresh is on the first frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessState.h"
#include "engine/ui/Text.h"

namespace engine {
class TypeRegistry;
}

class FpsCounter final : public engine::Behaviour {
public:
    static inline engine::StaticRef<FpsCounter> Instance;

    // "FPS: " and the whole part of 1 / frameSeconds; nothing for a frame time of 0 or less.
    static std::string RateText(float frameSeconds);

protected:
    void Awake() override;
    void Update() override;

private:
    friend void RegisterFpsCounter(engine::TypeRegistry&);
    bool isKeptAcrossScenes = false;
    engine::Ref<engine::Text> _fpsText;
    float _hudRefreshRate = 1.0f;
    float _timer = 0;
};
