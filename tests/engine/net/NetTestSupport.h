#pragma once
// Runs engine frames until a condition holds, within a bound of real time so a fault cannot hang
// the suite. Asserts never depend on how long it took.
#include <chrono>
#include <functional>

#include "engine/core/Engine.h"

namespace net_test {

inline bool RunFramesUntil(engine::Engine& engine, const std::function<bool()>& condition, double limitSeconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine.RunFrame();
    }
    return true;
}

}  // namespace net_test
