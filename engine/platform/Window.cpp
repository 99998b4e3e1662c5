/*
 * Opens the SDL window and, on each PumpEvents call, drains SDL's queue: quit and window events
 * become calls on the engine, then the event goes on to the registered listeners. The pause state
 * rests on two flags that only window events change, so it follows the desktop only while events
 * are pumped.
 */
#include "engine/platform/Window.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

// The window constructed last; a destructor clears it only if it is its own, so destroying an
// older window leaves a newer one current.
static Window* currentWindow = nullptr;

bool Window::DisplayAvailable() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;  // an explicit driver (offscreen, dummy) needs no display
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

Window::Window(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot open a display: ") + SDL_GetError());
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        // The message is copied first because later SDL calls may replace it. A constructor that
        // throws gets no destructor call, so the subsystems are released here.
        std::string err = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("cannot create the window: " + err);
    }
    currentWindow = this;
}

Window::~Window() {
    if (currentWindow == this) currentWindow = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Window* Window::Current() { return currentWindow; }

int Window::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void Window::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Window::PumpEvents(Engine& engine) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) engine.RequestQuit();
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                default: break;
            }
            engine.SetApplicationPaused(minimised_ || !focused_);
        }
        // Iterating a copy lets a listener add or remove listeners: one removed now still gets
        // this event, one added starts with the next.
        auto copy = listeners_;
        for (auto& l : copy) l.fn(e);
    }
}

}  // namespace engine
