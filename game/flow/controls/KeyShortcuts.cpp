/*
 * Turns key presses into pointer taps on interface buttons, so that a key takes the same event
 * path as a finger. Awake translates the key names once; Update checks for pressed keys, asks
 * Reachable for the first target a tap would hit, and sends a pointer down and up at its centre. A
 * process-wide record of keys and frames, shared by the instances, stops one press from tapping
 * twice.
 */
#include "game/flow/controls/KeyShortcuts.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kKeyPointer = -4242;  // the pointer id of key taps, apart from fingers and the mouse

// The frame in which each key last tapped a button: one press, one tap.
engine::ProcessLocal<std::vector<std::pair<engine::Key, long long>>> used;

// Claims a key's press for the current frame. If Escape is claimed in frame 100, a second claim in
// frame 100 fails and one in frame 101 succeeds. Each key keeps a single entry, which is updated
// in place.
bool TakePress(engine::Key key) {
    const long long frame = engine::Time::FrameCount();
    for (auto& [k, f] : *used) {
        if (k != key) continue;
        if (f == frame) return false;
        f = frame;
        return true;
    }
    used->emplace_back(key, frame);
    return true;
}

// Splits the path at its first slash: Canvas/Menu/Close means a root named Canvas and then
// Menu/Close below it. An inactive match does not end the search, because another root or scene
// may hold a shown object with the same path.
engine::GameObject* FindShown(const std::string& path) {
    const auto slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    for (engine::Scene* scene : engine::Engine::Current().Scenes().LoadedScenes()) {
        for (auto& root : scene->RootObjects()) {
            if (root->name != rootName) continue;
            engine::GameObject* g = root.get();
            if (!rest.empty()) {
                engine::Transform* t = root->GetTransform().Find(rest);
                g = t ? &t->GetGameObject() : nullptr;
            }
            if (g && g->ActiveInHierarchy()) return g;
        }
    }
    return nullptr;
}

// Walks up from the hit object, so a hit on a label or icon inside the button counts as the
// button. A null hit gives false.
bool Within(const engine::GameObject* hit, const engine::GameObject& target) {
    for (const engine::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        if (&t->GetGameObject() == &target) return true;
    return false;
}

}  // namespace

void KeyShortcuts::Awake() {
    keys_.clear();
    for (const KeyShortcut& shortcut : shortcuts) {
        // The row is added even if none of its names is understood, which keeps keys_[i] in step
        // with shortcuts[i].
        auto& keys = keys_.emplace_back();
        for (const std::string& name : shortcut.keys) {
            if (auto key = engine::KeyNames::FromName(name))
                keys.push_back(*key);
            else
                engine::Debug::LogError("KeyShortcuts on '" + GetGameObject().Path() + "': unknown key \"" + name + "\"");
        }
    }
}

engine::GameObject* KeyShortcuts::Reachable(const std::vector<std::string>& targets) {
    for (const std::string& path : targets) {
        engine::GameObject* target = FindShown(path);
        auto* rect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        const auto hits = engine::EventSystem::Current().PointerCast(rect->ScreenCenter());
        // Only the front hit counts, so an unrelated object lying over the centre rules this
        // target out and the next path is tried.
        if (!hits.empty() && Within(hits.front().gameObject.Get(), *target)) return target;
    }
    return nullptr;
}

void KeyShortcuts::Update() {
    for (size_t i = 0; i < shortcuts.size() && i < keys_.size(); ++i) {
        for (engine::Key key : keys_[i]) {
            if (!engine::Keyboard::PressedThisFrame(key)) continue;
            engine::GameObject* target = Reachable(shortcuts[i].targets);
            // The press is claimed only once a target is found, so a shortcut with nothing to tap
            // leaves the key free for a later one.
            if (!target || !TakePress(key)) continue;
            const engine::Vector2 at = target->GetComponent<engine::RectTransform>()->ScreenCenter();
            engine::EventSystem& events = engine::EventSystem::Current();
            events.PointerDown(kKeyPointer, at);
            events.PointerUp(kKeyPointer, at);
        }
    }
}
