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

}  // namespace engine
