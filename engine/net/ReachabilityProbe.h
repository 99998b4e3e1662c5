#pragma once
// Whether an address answers: one plain request without keep-alive that counts as reached when a
// status below 400 arrives within the time-out (the body is not read). Any error status, the
// time-out or any other failure counts as not reached. Nothing is cached.
#include <functional>
#include <string>

namespace engine {

class ReachabilityProbe {
public:
    static bool Check(const std::string& url, long timeoutMs);
    // On a worker thread; `done` gets the answer on the main thread.
    static void CheckAsync(const std::string& url, long timeoutMs, std::function<void(bool reached)> done);
};

}  // namespace engine
