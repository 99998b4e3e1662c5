#pragma once
// Code attached to a controller's state by type name: called when the animator enters and leaves the
// state. Each animator gets its own instance per state. During OnStateExit the animator still reports
// the state being left; during OnStateEnter, the state entered.
namespace engine {

class Animator;

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

}  // namespace engine
