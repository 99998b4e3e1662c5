#pragma once
// A behaviour that writes every call it gets into the shared CallLog, for call-order tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace testing_support {

// The list every recorder writes to; tests clear it as they go.
inline std::vector<std::string> CallLog;

class CallRecorder : public engine::Behaviour {
public:
    std::function<void()> onUpdate;  // extra work done in the update, after recording
    std::function<void()> onAwake;

protected:
    void Record(const std::string& what) { CallLog.push_back(GetGameObject().name + ":" + what); }
    void Awake() override {
        Record("Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        Record("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool p) override { Record(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Record("Quit"); }
};

}  // namespace testing_support
