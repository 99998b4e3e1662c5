#pragma once
// Work a local service schedules for later: each item waits its seconds of unscaled frame time
// (the clock that goes on at time scale 0; the fixed step headless) and joins the main-thread
// queue of the frame at which they have passed, so it runs at the start of that very frame, never
// inside the call that scheduled it and never a frame late.
#include <functional>
#include <vector>

namespace engine {

class Engine;

class DelayedPosts {
public:
    explicit DelayedPosts(Engine& engine);
    ~DelayedPosts();
    DelayedPosts(const DelayedPosts&) = delete;
    DelayedPosts& operator=(const DelayedPosts&) = delete;

    void After(double seconds, std::function<void()> work);
    // Posted at once (next frame start).
    void Soon(std::function<void()> work);
    size_t Pending() const { return items_.size(); }

private:
    struct Item {
        double due;
        unsigned long long order;
        std::function<void()> work;
    };
    void Tick();
    Engine& engine_;
    std::vector<Item> items_;
    unsigned long long nextOrder_ = 0;
    int hook_ = 0;
};

}  // namespace engine
