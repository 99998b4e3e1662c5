#pragma once
// Awaitable delays for tasks, each with an optional cancellation token. A cancelled delay ends the
// awaiting task as cancelled (OperationCanceled). All resume on the main thread, in the frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

#include "engine/routine/Cancellation.h"
#include "engine/routine/Wake.h"

namespace engine {

class DelayAwaiter {
public:
    DelayAwaiter(Wake wake, CancellationToken token, std::shared_ptr<std::exception_ptr> failure = nullptr)
        : wake_(std::move(wake)), token_(std::move(token)), failure_(std::move(failure)) {}
    // A frame destroyed while it waits (a stopped routine, the engine stopping) leaves neither a
    // parked entry nor a cancellation callback that would resume it.
    ~DelayAwaiter();
    bool await_ready() const noexcept { return token_.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume();

private:
    Wake wake_;
    CancellationToken token_;
    std::shared_ptr<std::exception_ptr> failure_;  // what a condition threw; rethrown on resume
    std::uint64_t parkId_ = 0, registration_ = 0;
    bool cancelled_ = false;
};

class Delay {
public:
    // Seconds of game time (stand still at time scale 0).
    static DelayAwaiter GameSeconds(double seconds, CancellationToken token = {});
    // Seconds of unscaled frame time: advanced at each frame update, ignoring the time scale.
    static DelayAwaiter UnscaledSeconds(double seconds, CancellationToken token = {});
    // Milliseconds of real time, resumed at the first frame update after they have passed.
    static DelayAwaiter RealMilliseconds(double milliseconds, CancellationToken token = {});
    static DelayAwaiter NextFrame(CancellationToken token = {});
    static DelayAwaiter Until(std::function<bool()> condition, CancellationToken token = {});
};

// Goes on at once on the main thread, else at the start of the next frame.
struct SwitchToMainThread {
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
