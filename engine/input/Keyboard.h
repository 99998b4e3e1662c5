#pragma once
// Keyboard state for the frame: held keys, and keys pressed or released in the current frame.
// The window's key events arrive here (from the moment the service exists; the joystick creates
// it when it wakes); scripted input calls Press and Release, the same path.
#include <SDL.h>

#include <array>

#include "engine/core/Engine.h"
#include "engine/input/Key.h"

namespace engine {

class Window;

class Keyboard final : public EngineService {
public:
    explicit Keyboard(Engine& engine);
    ~Keyboard() override;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    static Keyboard& Current();

    static bool Held(Key key);
    static bool PressedThisFrame(Key key);
    static bool ReleasedThisFrame(Key key);

    // A press between frames counts for the next frame. A press of a held key changes nothing.
    void Press(Key key);
    void Release(Key key);
    void ReleaseAll();
    // Key events of the window (repeats are ignored); losing the focus releases every key, since
    // the releases would go to another window.
    void HandleEvent(const SDL_Event& event);

private:
    struct State {
        bool held = false;
        long long pressedFrame = -1, releasedFrame = -1;
    };
    long long EventFrame() const;
    const State& StateOf(Key key) const { return keys_[static_cast<size_t>(key)]; }

    Engine& engine_;
    std::array<State, static_cast<size_t>(Key::Count)> keys_{};
    Window* window_ = nullptr;
    int listenerId_ = 0;
};

}  // namespace engine
