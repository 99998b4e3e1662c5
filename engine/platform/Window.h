#pragma once
// The desktop window: created with SDL2, it turns the window's own events into the application's
// quit and pause calls and hands every SDL event to listeners (input, rendering).
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;

class Window {
public:
    // Throws std::runtime_error when no display can be opened.
    Window(const std::string& title, int width, int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // True when a display is there to open a window on.
    static bool DisplayAvailable();

    // Reads pending events: close quits through the quit calls, minimise or focus loss pauses.
    void PumpEvents(Engine& engine);
    int AddEventListener(std::function<void(const SDL_Event&)> listener);
    void RemoveEventListener(int id);

    SDL_Window* Native() const { return window_; }
    static Window* Current();

private:
    SDL_Window* window_ = nullptr;
    struct Listener {
        int id;
        std::function<void(const SDL_Event&)> fn;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
    bool minimised_ = false, focused_ = true;
};

}  // namespace engine
