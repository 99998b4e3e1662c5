/*
 * Runs frames until the engine has quit, a termination signal is noted or a frame or time limit is
 * reached, then calls FinishQuit whichever of these ended it.
 */
#include "engine/core/FrameLoop.h"

#include <csignal>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Written only by the signal handler and ClearTerminationSignal, read by the loop.
volatile std::sig_atomic_t terminationSignal = 0;

void OnTerminationSignal(int signal) { terminationSignal = signal; }
}  // namespace

void QuitOnTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool TerminationSignalReceived() { return terminationSignal != 0; }

void ClearTerminationSignal() { terminationSignal = 0; }

void RunFrameLoop(Engine& engine, const RunLimit& limit, const std::function<void()>& afterFrame) {
    while (!engine.HasQuit()) {
        if (TerminationSignalReceived()) break;
        if (limit.frames && engine.TimeData().frameCount >= *limit.frames) break;
        // Summed frame lengths can end a hair under the limit: with the tolerance, a clock at
        // 0.9999999999 stops for a limit of 1 instead of running one more frame.
        if (limit.seconds && engine.Clock().Now() >= *limit.seconds - 1e-9) break;
        engine.RunFrame();
        if (afterFrame) afterFrame();
    }
    engine.FinishQuit();
}

}  // namespace engine
