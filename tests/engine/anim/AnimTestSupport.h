#pragma once
// Shared set-up of the animator tests: an engine on the anim fixtures with a 1/64 s step (exact in
// binary, so frame counts land on clip times), a recording event dispatcher and state behaviours.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateBehaviourRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace anim_test {

inline constexpr double kStep = 1.0 / 64.0;

// Every state behaviour writes here: "enter:Hit", "exit:Idle".
inline std::vector<std::string> StateLog;

class StateLogBehaviour : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& a) override { StateLog.push_back("enter:" + a.CurrentStateName()); }
    void OnStateExit(engine::Animator& a) override { StateLog.push_back("exit:" + a.CurrentStateName()); }
};

// Leaves its state again from inside the enter call.
class BackToIdle : public engine::StateBehaviour {
public:
    void OnStateEnter(engine::Animator& a) override { a.CrossFade("Idle", 0); }
};

// Receives animation events through the test dispatcher.
class EventSink : public engine::Behaviour {
public:
    std::vector<std::string> received;
    std::vector<engine::AnimationEventArgument> arguments;
    std::function<void(const std::string&)> onEvent;
};

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        StateLog.clear();
        engine::StateBehaviourRegistry::Register<StateLogBehaviour>("AnimTestStateLog");
        engine::StateBehaviourRegistry::Register<BackToIdle>("AnimTestBackToIdle");
        previousDispatcher_ = engine::AnimationEvents::SetDispatcher(
            [](engine::Behaviour& b, const std::string& method, const engine::AnimationEventArgument& arg) {
                auto* sink = dynamic_cast<EventSink*>(&b);
                if (!sink) return false;
                sink->received.push_back(method);
                sink->arguments.push_back(arg);
                if (sink->onEvent) sink->onEvent(method);
                return true;
            });
        StartEngine(kStep);
    }
    void TearDown() override {
        engine_.reset();
        engine::AnimationEvents::SetDispatcher(previousDispatcher_);
    }
    void StartEngine(double step, std::string assetsDir = std::string(TEST_FIXTURES) + "/anim") {
        engine_.reset();
        engine::EngineConfig config;
        config.fixedStep = step;
        config.assetsDir = std::move(assetsDir);
        engine_ = std::make_unique<engine::Engine>(std::move(config));
    }
    engine::Engine& E() { return *engine_; }

    // "Figure" with "Body", "Body/Arm", "Arm" and "Arm/Hand", and the animator on "Figure".
    engine::Animator& MakeFigure(const std::string& controller, bool playOnAwake = true) {
        figure_ = &engine::GameObject::Create("Figure");
        figure_->SetActive(false);  // so the animator's fields are in place before its creation call
        auto& body = engine::GameObject::Create("Body", &figure_->GetTransform());
        engine::GameObject::Create("Arm", &body.GetTransform());
        auto& arm = engine::GameObject::Create("Arm", &figure_->GetTransform());
        engine::GameObject::Create("Hand", &arm.GetTransform());
        auto& animator = figure_->AddComponent<engine::Animator>();
        animator.controller = controller;
        animator.playOnAwake = playOnAwake;
        sink_ = &figure_->AddComponent<EventSink>();
        figure_->SetActive(true);
        return animator;
    }
    engine::Transform& Part(const char* path) { return *figure_->GetTransform().Find(path); }
    EventSink& Sink() { return *sink_; }

    engine::GameObject* figure_ = nullptr;
    EventSink* sink_ = nullptr;

private:
    std::unique_ptr<engine::Engine> engine_;
    engine::AnimationEvents::Dispatcher previousDispatcher_;
};

}  // namespace anim_test
