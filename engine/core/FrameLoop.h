#pragma once
// The outer loop: frames until the application quits or a run limit is reached, then the quit calls.
#include <functional>
#include <optional>

namespace engine {

class Engine;

struct RunLimit {
    std::optional<long long> frames;
    std::optional<double> seconds;  // of the engine clock's real time
};

// Runs frames until quit or the limit; reaching the limit quits exactly as closing the window
// does (quit calls run). `afterFrame` paces a windowed loop; it may be empty.
void RunFrameLoop(Engine& engine, const RunLimit& limit, const std::function<void()>& afterFrame = {});

// Makes SIGINT and SIGTERM end the frame loop as closing the window does, so the quit calls (and
// the saves in them) still run. The handler only sets a flag that the loop reads between frames;
// it then restores the default action, so a second signal ends a game that no longer responds.
void QuitOnTerminationSignals();
// Whether such a signal has arrived (and not yet been cleared); tests raise one and clear it.
bool TerminationSignalReceived();
void ClearTerminationSignal();

}  // namespace engine
