/*
 * Builds a controller from its JSON asset as a graph in which states, parameters and transitions
 * refer to each other by vector index. Load answers from the cache or runs Read, which takes
 * parameters first, then states, then the default state and transitions, because the later parts
 * look names up in what the earlier ones stored. Each problem goes to the reader's Fail together
 * with its place in the document, and the code after such a call relies on Fail not returning.
 */
#include "engine/anim/AnimatorController.h"

#include <filesystem>
#include <map>

#include "engine/anim/AnimationAssetError.h"
#include "engine/anim/AnimationJsonReader.h"
#include "engine/anim/StateBehaviourRegistry.h"
#include "engine/core/ProcessState.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// An entry shares ownership, so a controller and the clips its states hold stay alive for as long
// as the entry is here.
ProcessLocal<std::map<std::string, std::shared_ptr<const AnimatorController>>> cache;

// Stands for any state in a transition's "from". ReadStates refuses it as a state name, so the two
// meanings cannot collide.
constexpr const char* kAnyState = "*";

ConditionMode ReadMode(const AnimationJsonReader& r, const Json& c, const std::string& where) {
    std::string mode = r.String(c, "mode", where);
    if (mode == "equals") return ConditionMode::Equals;
    if (mode == "notEqual") return ConditionMode::NotEqual;
    if (mode == "greater") return ConditionMode::Greater;
    if (mode == "less") return ConditionMode::Less;
    r.Fail(where + ".mode", "unknown mode \"" + mode + "\" (equals, notEqual, greater or less)");
}

// Zero passes, so a speed, exit time or duration of 0 is accepted; -0.1 is refused.
double NonNegative(const AnimationJsonReader& r, const Json& j, const char* key, const std::string& where) {
    double v = r.Number(j, key, where);
    if (v < 0) r.Fail(AnimationJsonReader::Join(where, key), "must not be negative");
    return v;
}

}  // namespace

// The parameter is the left operand and the bounds are strict: Greater with value 3 holds for 4
// but not for 3.
bool AnimatorCondition::Holds(int parameterValue) const {
    switch (mode) {
        case ConditionMode::Equals:
            return parameterValue == value;
        case ConditionMode::NotEqual:
            return parameterValue != value;
        case ConditionMode::Greater:
            return parameterValue > value;
        case ConditionMode::Less:
            return parameterValue < value;
    }
    return false;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& assetPath) {
    // The key is worked out from the text alone: "a/./b.json" and "a/x/../b.json" both become
    // "a/b.json" and share one controller.
    std::string key = std::filesystem::path(assetPath).lexically_normal().generic_string();
    auto& controllers = cache.Value();
    if (auto it = controllers.find(key); it != controllers.end()) return it->second;
    AnimationJsonReader reader("animation controller", key);
    auto controller = std::make_shared<AnimatorController>();
    controller->path_ = key;
    controller->Read(reader);
    // Reached only when Read has succeeded. A throw leaves no entry behind, so the next Load reads
    // the file again.
    controllers.emplace(key, controller);
    return controller;
}

void AnimatorController::Read(const AnimationJsonReader& r) {
    const Json& root = r.Root();
    r.CheckKeys(root, "", {"parameters", "defaultState", "states", "transitions"});
    if (root.contains("parameters")) {
        const Json& params = r.Object(root, "parameters", "");
        // nlohmann::json keeps object keys sorted, so indices follow the names and not the file:
        // "speed" written before "jump" still gives jump 0 and speed 1.
        for (const auto& item : params.items())
            parameters_.push_back({item.key(), r.Integer(params, item.key().c_str(), "parameters")});
    }
    ReadStates(r);
    // Without the key defaultState_ stays 0, the first state in the file, which exists because
    // ReadStates refuses an empty list.
    if (root.contains("defaultState")) {
        std::string name = r.String(root, "defaultState", "");
        defaultState_ = FindState(name);
        if (defaultState_ < 0) r.Fail("defaultState", "no state \"" + name + "\"");
    }
    ReadTransitions(r);
}

void AnimatorController::ReadStates(const AnimationJsonReader& r) {
    const Json& states = r.Array(r.Root(), "states", "");
    if (states.empty()) r.Fail("states", "a controller needs at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
        std::string where = AnimationJsonReader::Index("states", i);
        const Json& s = states[i];
        r.CheckKeys(s, where, {"name", "clip", "speed", "loop", "behaviours"});
        AnimatorState state;
        state.name = r.String(s, "name", where);
        if (state.name.empty() || state.name == kAnyState) r.Fail(where + ".name", "not a usable state name");
        // FindState sees just the states stored so far, so of two equal names the later one is
        // reported.
        if (FindState(state.name) >= 0) r.Fail(where + ".name", "a second state \"" + state.name + "\"");
        std::string clip = r.String(s, "clip", where);
        // A clip's own error is raised again at this state's "clip" key, so the message also tells
        // which state refers to the broken clip.
        try {
            state.clip = AnimationClip::Load(clip);
        } catch (const AnimationAssetError& e) {
            r.Fail(where + ".clip", e.what());
        }
        if (s.contains("speed")) state.speed = NonNegative(r, s, "speed", where);
        if (s.contains("loop")) state.loop = r.Boolean(s, "loop", where);
        if (s.contains("behaviours")) {
            const Json& list = r.Array(s, "behaviours", where);
            for (size_t b = 0; b < list.size(); ++b) {
                std::string at = AnimationJsonReader::Index(where + ".behaviours", b);
                if (!list[b].is_string()) r.Fail(at, "expected a type name");
                std::string type = list[b].get<std::string>();
                // Checked at load time, so behaviour types have to be registered before a
                // controller naming them is loaded.
                if (!StateBehaviourRegistry::Contains(type))
                    r.Fail(at, "no state behaviour type \"" + type + "\" is registered");
                state.behaviours.push_back(type);
            }
        }
        states_.push_back(std::move(state));
    }
}

void AnimatorController::ReadTransitions(const AnimationJsonReader& r) {
    const Json& root = r.Root();
    if (!root.contains("transitions")) return;
    const Json& list = r.Array(root, "transitions", "");
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = AnimationJsonReader::Index("transitions", i);
        const Json& t = list[i];
        r.CheckKeys(t, where, {"from", "to", "conditions", "exitTime", "duration"});
        AnimatorTransition tr;
        std::string from = r.String(t, "from", where);
        // For "*" tr.from keeps its initial AnyState, which is -1. FindState also returns -1 for
        // an unknown name, so the check below must stay: without it a misspelt state would turn
        // into a transition from any state.
        if (from != kAnyState) {
            tr.from = FindState(from);
            if (tr.from < 0) r.Fail(where + ".from", "no state \"" + from + "\"");
        }
        std::string to = r.String(t, "to", where);
        tr.to = FindState(to);
        if (tr.to < 0) r.Fail(where + ".to", "no state \"" + to + "\"");
        if (t.contains("conditions")) {
            const Json& conditions = r.Array(t, "conditions", where);
            for (size_t c = 0; c < conditions.size(); ++c) {
                std::string at = AnimationJsonReader::Index(where + ".conditions", c);
                r.CheckKeys(conditions[c], at, {"parameter", "mode", "value"});
                AnimatorCondition cond;
                std::string param = r.String(conditions[c], "parameter", at);
                cond.parameter = FindParameter(param);
                if (cond.parameter < 0) r.Fail(at + ".parameter", "no parameter \"" + param + "\"");
                cond.mode = ReadMode(r, conditions[c], at);
                cond.value = r.Integer(conditions[c], "value", at);
                tr.conditions.push_back(cond);
            }
        }
        // Presence is what counts in the check below, not the value: an exit time of 0 is enough
        // for a transition without conditions.
        if (t.contains("exitTime")) tr.exitTime = NonNegative(r, t, "exitTime", where);
        if (t.contains("duration")) tr.duration = NonNegative(r, t, "duration", where);
        // Without either it would fire on every frame.
        if (tr.conditions.empty() && !tr.exitTime)
            r.Fail(where, "a transition needs conditions or an exit time");
        // The position the transition is about to take, so it must be read before the push: with
        // two stored, the third gets 2. Each index goes into exactly one list, that of its source
        // state or the any-state one, and both keep file order.
        int index = static_cast<int>(transitions_.size());
        if (tr.from == AnimatorTransition::AnyState)
            anyState_.push_back(index);
        else
            states_[tr.from].transitions.push_back(index);
        transitions_.push_back(std::move(tr));
    }
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
