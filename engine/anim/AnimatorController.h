#pragma once
// A controller asset: one layer of states (each a clip with a speed and looping), the default state,
// integer parameters and the transitions between states. Loaded from JSON by a path under the
// assets folder and cached for the process (docs/animation.md).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationJsonReader;

enum class ConditionMode { Equals, NotEqual, Greater, Less };

struct AnimatorCondition {
    int parameter = 0;  // index into Parameters()
    ConditionMode mode = ConditionMode::Equals;
    int value = 0;
    bool Holds(int parameterValue) const;
};

struct AnimatorTransition {
    static constexpr int AnyState = -1;
    int from = AnyState;  // a state index, or AnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    std::optional<double> exitTime;             // normalised time of the source state, if any
    double duration = 0;                        // cross-fade seconds
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    double speed = 1;
    bool loop = false;
    std::vector<std::string> behaviours;  // StateBehaviourRegistry type names
    std::vector<int> transitions;         // indices into Transitions(), in file order
};

struct AnimatorParameter {
    std::string name;
    int defaultValue = 0;
};

class AnimatorController {
public:
    // The cached controller, read on first use with its clips. Throws AnimationAssetError naming the file.
    static std::shared_ptr<const AnimatorController> Load(const std::string& assetPath);

    const std::string& Path() const { return path_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    int DefaultState() const { return defaultState_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    // Indices into Transitions() of the transitions from any state, in file order.
    const std::vector<int>& AnyStateTransitions() const { return anyState_; }

    int FindState(std::string_view name) const;      // -1 when there is none
    int FindParameter(std::string_view name) const;  // -1 when there is none

private:
    void Read(const AnimationJsonReader& reader);
    void ReadStates(const AnimationJsonReader& reader);
    void ReadTransitions(const AnimationJsonReader& reader);
    std::string path_;
    std::vector<AnimatorState> states_;
    int defaultState_ = 0;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<int> anyState_;
};

}  // namespace engine
