#pragma once
// A component the frame calls. Every hook is optional; see docs/engine.md for the call order.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {

class Collider2D;

class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy: the state in which the frame calls it.
    bool IsActiveAndEnabled() const;

    // Runs the routine's first step at once, then resumes it from the frame. Fails (logged, empty
    // handle) when the object is inactive. Routines stop when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable sent and no OnDisable since
};

}  // namespace engine
