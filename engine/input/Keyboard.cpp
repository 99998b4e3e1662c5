/*
 * Keeps a held flag and the frames of the last press and release for each key. Window events and
 * direct calls both go through Press and Release, which stamp the frame; the queries compare that
 * stamp with EventFrame, so nothing needs clearing as frames pass.
 */
#include "engine/input/Keyboard.h"

#include "engine/platform/Window.h"

namespace engine {

Keyboard::Keyboard(Engine& engine) : engine_(engine) {
    window_ = Window::Current();
    if (window_) listenerId_ = window_->AddEventListener([this](const SDL_Event& e) { HandleEvent(e); });
}

Keyboard::~Keyboard() {
    // The window may be gone before this service, so the stored pointer is used only while it is
    // still the current window.
    if (window_ && Window::Current() == window_) window_->RemoveEventListener(listenerId_);
}

Keyboard& Keyboard::Current() { return Engine::Current().Service<Keyboard>(); }

// The frame a key change belongs to: the running one, or between frames the one about to run.
long long Keyboard::EventFrame() const {
    // With frameCount 10, a press between frames is stamped 11 and matches during frame 11.
    long long frame = engine_.TimeData().frameCount;
    return engine_.InFrame() ? frame : frame + 1;
}

bool Keyboard::Held(Key key) { return Current().StateOf(key).held; }

bool Keyboard::PressedThisFrame(Key key) {
    Keyboard& k = Current();
    return k.StateOf(key).pressedFrame == k.EventFrame();
}

bool Keyboard::ReleasedThisFrame(Key key) {
    Keyboard& k = Current();
    return k.StateOf(key).releasedFrame == k.EventFrame();
}

void Keyboard::Press(Key key) {
    State& s = keys_[static_cast<size_t>(key)];
    if (s.held) return;
    s.held = true;
    s.pressedFrame = EventFrame();
}

void Keyboard::Release(Key key) {
    State& s = keys_[static_cast<size_t>(key)];
    if (!s.held) return;
    s.held = false;
    s.releasedFrame = EventFrame();
}

void Keyboard::ReleaseAll() {
    // Release skips keys that are not held, so those get no release stamp.
    for (size_t i = 0; i < keys_.size(); ++i) Release(static_cast<Key>(i));
}

void Keyboard::HandleEvent(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
        if (e.key.repeat) return;
        auto key = KeyNames::FromSdl(e.key.keysym.sym);
        if (!key) return;
        if (e.type == SDL_KEYDOWN)
            Press(*key);
        else
            Release(*key);
    } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        ReleaseAll();
    }
}

}  // namespace engine
