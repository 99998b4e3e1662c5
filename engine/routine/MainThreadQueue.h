#pragma once
// Work posted from any thread, run on the main thread at the start of the next frame, in order.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    MainThreadQueue() : mainThread_(std::this_thread::get_id()) {}
    void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted while draining waits for the next frame.
    void Drain();
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    size_t Pending() const;

private:
    std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
};

}  // namespace engine
