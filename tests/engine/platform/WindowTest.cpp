/*
 * Feeds SDL window events to a window and checks which pause and quit calls reach a component in
 * the engine. Events are queued first and take effect when the next frame's input phase pumps
 * them, so each check follows a RunFrame. The calls are read from a global log that is emptied
 * between steps.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Window.h"
#include "tests/support/CallRecorder.h"

using testing_support::CallLog;
using Calls = std::vector<std::string>;

namespace {

void PushWindowEvent(engine::Window& window, SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    e.window.windowID = SDL_GetWindowID(window.Native());
    SDL_PushEvent(&e);
}

// The window's own events, on the display-less dummy driver.
class WindowEvents : public ::testing::Test {
protected:
    // The driver variable must be set before the window is created, since SDL reads it when video
    // starts. The first frame lets the component's startup calls happen, and clearing the log then
    // keeps them out of the tests.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window = std::make_unique<engine::Window>("test", 320, 200);
        engine.AddPhaseHook(engine::FramePhase::Input, [this] { window->PumpEvents(engine); });
        engine::GameObject::Create("App").AddComponent<testing_support::CallRecorder>();
        engine.RunFrame();
        CallLog.clear();
    }
    // Keeps the pause and quit entries and empties the log, so a call reports what happened since
    // the previous one.
    Calls Lifecycle() {
        Calls out;
        for (auto& c : CallLog)
            if (c.find("Pause") != std::string::npos || c.find("Quit") != std::string::npos) out.push_back(c);
        CallLog.clear();
        return out;
    }
    engine::Engine engine;
    std::unique_ptr<engine::Window> window;
};

TEST_F(WindowEvents, MinimisingPausesAndRestoringResumes) {
    PushWindowEvent(*window, SDL_WINDOWEVENT_MINIMIZED);
    engine.RunFrame();
    EXPECT_EQ(Lifecycle(), (Calls{"App:Pause(true)"}));
    EXPECT_TRUE(engine.ApplicationPaused());
    PushWindowEvent(*window, SDL_WINDOWEVENT_RESTORED);
    engine.RunFrame();
    EXPECT_EQ(Lifecycle(), (Calls{"App:Pause(false)"}));
}

// Lost focus and minimising are two reasons for one pause. The second adds no further call, and
// the game resumes when both are gone.
TEST_F(WindowEvents, FocusLossPausesOnceWhileMinimised) {
    PushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(*window, SDL_WINDOWEVENT_MINIMIZED);
    engine.RunFrame();
    EXPECT_EQ(Lifecycle(), (Calls{"App:Pause(true)"}));
    PushWindowEvent(*window, SDL_WINDOWEVENT_RESTORED);
    engine.RunFrame();
    EXPECT_TRUE(Lifecycle().empty());  // still without focus
    PushWindowEvent(*window, SDL_WINDOWEVENT_FOCUS_GAINED);
    engine.RunFrame();
    EXPECT_EQ(Lifecycle(), (Calls{"App:Pause(false)"}));
}

TEST_F(WindowEvents, ClosingTheWindowQuitsThroughTheQuitCalls) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    engine.RunFrame();
    EXPECT_TRUE(engine.HasQuit());
    EXPECT_EQ(Lifecycle(), (Calls{"App:Quit"}));
}

}  // namespace
