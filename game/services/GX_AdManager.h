#pragma once
// The one object through which the game asks for ads. Lives in the first scene and survives every
// scene load; a later duplicate destroys its own object.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/ProcessState.h"
#include "game/services/AdController.h"

class GX_AdManager final : public engine::Behaviour {
public:
    static inline engine::StaticRef<GX_AdManager> Instance;

    std::unique_ptr<AdController> _mediationController;

    void Init();
    // An app-open ad shows only when one is loaded; none is loaded yet, so nothing shows.
    void ShowOAA();
    bool IsOAAReady() const { return false; }

    // Requests for an app-open ad that reached the manager (read by tests and the run report).
    int showOAARequests = 0;

protected:
    void Awake() override;
};
