/*
 * Keeps a mutex-guarded list of reset callbacks and runs them in the order they were registered.
 */
#include "engine/core/ProcessState.h"

#include <mutex>
#include <vector>

namespace engine {

// Built on first use, so static objects in other files can register during their own construction.
static std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> list;
    return list;
}
static std::mutex& ResetMutex() {
    static std::mutex m;
    return m;
}

void ProcessState::RegisterReset(std::function<void()> reset) {
    std::lock_guard lock(ResetMutex());
    Resets().push_back(std::move(reset));
}

void ProcessState::ResetAll() {
    std::vector<std::function<void()>> copy;
    {
        std::lock_guard lock(ResetMutex());
        // Copied so the callbacks run unlocked; one that registers another would otherwise
        // deadlock.
        copy = Resets();
    }
    for (auto& r : copy) r();
}

}  // namespace engine
