/*
 * Plays timed actions from a JSON list as pointer and keyboard input. Parse checks a whole script
 * and returns its steps, Load queues them, and a hook on the engine's Input phase calls RunDue.
 * Run starts a step once its chosen clock reaches its time and finishes it then or on a later
 * frame, after which RunDue drops it. Presses stay in openPresses_ so that a later release with
 * the same target or point lifts the same pointer.
 */
#include "engine/input/ScriptedInput.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/JsonFile.h"
#include "engine/input/Joystick.h"
#include "engine/input/Key.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Slack for clock comparisons: a time that adds up to 0.9999999 counts as having reached 1 instead
// of costing another frame.
constexpr double kTimeEpsilon = 1e-6;

enum class Kind { Tap, Press, Release, Joystick, Key };

// "Canvas/Panel/Button" is split into the root name "Canvas" and the rest "Panel/Button", which is
// looked up below that root. A path without a slash means the root itself. Gives null when no
// active object matches.
GameObject* FindActive(const std::string& path) {
    auto slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes()) {
        for (auto& root : scene->RootObjects()) {
            if (root->name != rootName) continue;
            GameObject* g = root.get();
            if (!rest.empty()) {
                Transform* t = root->GetTransform().Find(rest);
                g = t ? &t->GetGameObject() : nullptr;
            }
            // An inactive match does not end the search, so another root of the same name, in this
            // or a later scene, can still be found.
            if (g && g->ActiveInHierarchy()) return g;
        }
    }
    return nullptr;
}

Joystick* FirstActiveJoystick() {
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        for (GameObject* g : scene->AllObjects())
            if (auto* j = g->GetComponent<Joystick>(); j && j->IsActiveAndEnabled()) return j;
    return nullptr;
}

}  // namespace

// One action and its progress. Parse fills the script's values, and Run fills the rest once the
// step starts.
struct ScriptedInput::Step {
    // Position in its own script, counted from 1, for messages.
    int index = 0;
    Kind kind = Kind::Tap;
    bool realClock = false;
    double at = 0;
    std::string target;  // object path; empty when a point is given
    std::optional<Vector2> point;
    Vector2 direction;
    double duration = 0;
    Key key = Key::A;

    // Progress of an action that spans frames.
    bool started = false;
    bool finished = false;
    long long startFrame = 0;
    // On the step's own clock, and counted from the actual start: a step due at 1 with duration
    // 0.5 that starts at 1.02 ends at 1.52.
    double finishAt = 0;
    int pointerId = 0;
    Vector2 position;

    std::string Where() const {
        if (point) return "point (" + std::to_string(point->x) + ", " + std::to_string(point->y) + ")";
        return "'" + target + "'";
    }
    // The key into openPresses_. A release must name its press in the same form: a press by target
    // is not found by a release by point, even at the same spot. The prefixes keep the two forms
    // apart.
    std::string PressKey() const { return point ? "point:" + std::to_string(point->x) + "," + std::to_string(point->y) : "target:" + target; }
};

namespace {

[[noreturn]] void Fail(const std::string& origin, int index, const std::string& what) {
    throw std::runtime_error("input script " + origin + ": action " + std::to_string(index) + ": " + what);
}

// The field must exist, so callers test optional ones with contains first.
double Number(const nlohmann::json& a, const char* field, const std::string& origin, int index) {
    const auto& v = a.at(field);
    if (!v.is_number()) Fail(origin, index, std::string("\"") + field + "\" must be a number");
    double d = v.get<double>();
    // Written as a negation so that NaN would be refused as well.
    if (!(d >= 0)) Fail(origin, index, std::string("\"") + field + "\" must not be negative");
    return d;
}

Vector2 Pair(const nlohmann::json& a, const char* field, const std::string& origin, int index) {
    const auto& v = a.at(field);
    // Checked as doubles first: converting one beyond float's range is undefined.
    auto isFloat = [](const nlohmann::json& n) {
        return n.is_number() && std::abs(n.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
    };
    // The size test must stay ahead of v[0] and v[1], since indexing past the end of a const JSON
    // array is undefined.
    if (!v.is_array() || v.size() != 2 || !isFloat(v[0]) || !isFloat(v[1]))
        Fail(origin, index, std::string("\"") + field + "\" must be a list of two numbers");
    return {v[0].get<float>(), v[1].get<float>()};
}

}  // namespace

ScriptedInput::ScriptedInput(Engine& engine) : engine_(engine) {
    hookId_ = engine_.AddPhaseHook(FramePhase::Input, [this] { RunDue(); });
}

// The hook holds this object's address, so it must not outlive it.
ScriptedInput::~ScriptedInput() { engine_.RemovePhaseHook(hookId_); }

ScriptedInput& ScriptedInput::Current() { return Engine::Current().Service<ScriptedInput>(); }

std::string ScriptedInput::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("input script " + path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("input script " + path + ": cannot be read");
    return text.str();
}

void ScriptedInput::LoadFile(const std::string& path) { Current().Load(ReadFile(path), path); }

// Parses and discards the steps, throwing on the first error. It does not touch the service, so
// nothing is queued.
void ScriptedInput::CheckFile(const std::string& path) { Parse(ReadFile(path), path); }

void ScriptedInput::CheckText(const std::string& json, const std::string& origin) { Parse(json, origin); }

void ScriptedInput::LoadString(const std::string& json) { Current().Load(json, "(text)"); }

// Includes steps that have started but not finished, such as a held key.
size_t ScriptedInput::Pending() const { return steps_.size(); }

void ScriptedInput::Load(const std::string& text, const std::string& origin) {
    // Parse returns only when the whole script is valid, so a mistake in the last action queues
    // none of them. New steps join those already waiting.
    for (auto& s : Parse(text, origin)) steps_.push_back(std::move(s));
}

std::vector<std::unique_ptr<ScriptedInput::Step>> ScriptedInput::Parse(const std::string& text,
                                                                       const std::string& origin) {
    nlohmann::json doc;
    try {
        JsonFile::CheckDepth(text, origin);
        doc = nlohmann::json::parse(text);
    } catch (const DataError& e) {
        throw std::runtime_error(std::string("input script ") + e.what());
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers out of range ("5e999") alike.
        throw std::runtime_error("input script " + origin + ": not valid JSON: " + e.what());
    }
    if (!doc.is_array()) throw std::runtime_error("input script " + origin + ": must be a JSON list of actions");

    static const std::map<std::string, Kind> kinds{{"tap", Kind::Tap}, {"press", Kind::Press}, {"release", Kind::Release},
                                                   {"joystick", Kind::Joystick}, {"key", Kind::Key}};
    static const std::map<Kind, std::set<std::string>> allowed{
        {Kind::Tap, {"target", "point"}},      {Kind::Press, {"target", "point"}}, {Kind::Release, {"target", "point"}},
        {Kind::Joystick, {"target", "direction", "duration"}}, {Kind::Key, {"key", "duration"}}};

    std::vector<std::unique_ptr<Step>> parsed;
    int index = 0;
    for (const auto& a : doc) {
        // Raised before the first check, so each message names the action it is about.
        ++index;
        if (!a.is_object()) Fail(origin, index, "must be an object");
        auto step = std::make_unique<Step>();
        step->index = index;
        // The contains test is needed because operator[] on a const object requires the key to
        // exist.
        if (!a.contains("action") || !a["action"].is_string()) Fail(origin, index, "needs \"action\"");
        auto kind = kinds.find(a["action"].get<std::string>());
        if (kind == kinds.end()) Fail(origin, index, "unknown action \"" + a["action"].get<std::string>() + "\"");
        step->kind = kind->second;
        if (!a.contains("at")) Fail(origin, index, "needs \"at\"");
        step->at = Number(a, "at", origin, index);
        if (a.contains("clock")) {
            const auto& c = a["clock"];
            if (c == "real")
                step->realClock = true;
            else if (c != "game")
                Fail(origin, index, "\"clock\" must be \"game\" or \"real\"");
        }
        for (const auto& [field, value] : a.items()) {
            (void)value;
            // A misspelt field such as "durration" stops the load instead of being ignored.
            if (field != "action" && field != "at" && field != "clock" && !allowed.at(step->kind).count(field))
                Fail(origin, index, "unknown field \"" + field + "\" for " + kind->first);
        }
        switch (step->kind) {
            case Kind::Tap:
            case Kind::Press:
            case Kind::Release:
                // Equal answers mean both or neither was given, and either case is refused.
                if (a.contains("target") == a.contains("point")) Fail(origin, index, "needs either \"target\" or \"point\"");
                if (a.contains("point")) step->point = Pair(a, "point", origin, index);
                break;
            case Kind::Joystick:
                // The target may be left out here; Run then takes the first active joystick.
                if (!a.contains("direction") || !a.contains("duration"))
                    Fail(origin, index, "needs \"direction\" and \"duration\"");
                step->direction = Pair(a, "direction", origin, index);
                step->duration = Number(a, "duration", origin, index);
                break;
            case Kind::Key: {
                if (!a.contains("key") || !a["key"].is_string()) Fail(origin, index, "needs \"key\"");
                auto key = KeyNames::FromName(a["key"].get<std::string>());
                if (!key) Fail(origin, index, "unknown key \"" + a["key"].get<std::string>() + "\"");
                step->key = *key;
                // Without a duration it stays 0, and the key is released on the next frame the
                // step runs.
                if (a.contains("duration")) step->duration = Number(a, "duration", origin, index);
                break;
            }
        }
        // Shared by the actions that allow a target; the field check above has already refused one
        // on a key action.
        if (a.contains("target")) {
            if (!a["target"].is_string() || a["target"].get<std::string>().empty())
                Fail(origin, index, "\"target\" must be an object path");
            step->target = a["target"].get<std::string>();
        }
        parsed.push_back(std::move(step));
    }
    return parsed;
}

void ScriptedInput::RunDue() {
    // By index: a handler reached from a step may load more actions; they wait for the next frame.
    for (size_t i = 0, n = steps_.size(); i < n; ++i) Run(*steps_[i]);
    // Removal waits until the loop is over, as erasing inside it would shift the indexes. The
    // steps that remain keep their order.
    std::erase_if(steps_, [](const std::unique_ptr<Step>& s) { return s->finished; });
}

// Called repeatedly for the same step: the first part starts it when due, and the second ends
// actions that span frames.
void ScriptedInput::Run(Step& s) {
    const TimeState& t = engine_.TimeData();
    double now = s.realClock ? t.realtime : t.gameTime;
    auto done = [&] { s.finished = true; };
    // Logs and finishes the step, so a missing element is not retried and the other steps still
    // run.
    auto fail = [&](const std::string& what) {
        Debug::LogError("scripted input: action " + std::to_string(s.index) + ": " + what);
        done();
    };
    // Looks the target up when the step runs, not at load, so the element may be created after the
    // script is queued. On false, out is unchanged.
    auto resolve = [&](Vector2& out) {
        if (s.point) {
            out = *s.point;
            return true;
        }
        GameObject* g = FindActive(s.target);
        auto* rt = g ? g->GetComponent<RectTransform>() : nullptr;
        if (!rt) return false;
        out = rt->ScreenCenter();
        return true;
    };

    if (!s.started) {
        if (now + kTimeEpsilon < s.at) return;
        s.started = true;
        s.startFrame = t.frameCount;
        s.finishAt = now + s.duration;
        EventSystem& events = EventSystem::Current();
        switch (s.kind) {
            case Kind::Tap:
            case Kind::Press:
                if (!resolve(s.position)) return fail("no active interface element " + s.Where());
                // A new id for each press lets overlapping steps act as separate fingers.
                s.pointerId = nextPointer_++;
                events.PointerDown(s.pointerId, s.position);
                if (s.kind == Kind::Press) {
                    openPresses_[s.PressKey()] = {s.pointerId, s.position};
                    // The step ends here but its pointer stays down until a Release step finds the
                    // entry. A Tap stays unfinished and lifts its own pointer later.
                    done();
                }
                return;
            case Kind::Release: {
                auto it = openPresses_.find(s.PressKey());
                if (it == openPresses_.end()) return fail("release of " + s.Where() + " without a press");
                // Copied first, because erasing the entry invalidates the iterator.
                OpenPress p = it->second;
                openPresses_.erase(it);
                Vector2 at;
                // The element may have moved or gone since the press: the pointer lifts at its
                // present centre, or where it went down if it cannot be found.
                events.PointerUp(p.pointerId, resolve(at) ? at : p.position);
                return done();
            }
            case Kind::Joystick: {
                Joystick* j = nullptr;
                if (s.target.empty()) {
                    j = FirstActiveJoystick();
                } else if (GameObject* g = FindActive(s.target)) {
                    j = g->GetComponent<Joystick>();
                }
                if (!j) return fail(s.target.empty() ? std::string("no active joystick") : "no active joystick " + s.Where());
                s.pointerId = nextPointer_++;
                // A direction of (1, 1) aims at a corner of the area, and the joystick shortens it
                // to about (0.707, 0.707).
                s.position = j->ScreenPointFor(s.direction);
                // Goes down at the centre and then moves, like a real drag.
                events.PointerDown(s.pointerId, j->ScreenPointFor({0, 0}));
                events.PointerMove(s.pointerId, s.position);
                return;
            }
            case Kind::Key:
                Keyboard::Current().Press(s.key);
                return;
        }
        return;
    }

    // Releases come no earlier than the next frame, so the press is seen for at least one frame.
    if (t.frameCount <= s.startFrame) return;
    switch (s.kind) {
        case Kind::Tap:
            // A tap begun in frame 40 lifts in frame 41, at the point where it went down even if
            // the element has moved.
            EventSystem::Current().PointerUp(s.pointerId, s.position);
            return done();
        case Kind::Joystick:
            // Both conditions must hold: a later frame and enough time. Started at 2 with duration
            // 0.5, it lifts in the first later frame whose clock reaches 2.5.
            if (now + kTimeEpsilon < s.finishAt) return;
            EventSystem::Current().PointerUp(s.pointerId, s.position);
            return done();
        case Kind::Key:
            if (now + kTimeEpsilon < s.finishAt) return;
            Keyboard::Current().Release(s.key);
            return done();
        // Both kinds finish in the frame they start, so these cases only complete the switch.
        case Kind::Press:
        case Kind::Release:
            return done();
    }
}

}  // namespace engine
