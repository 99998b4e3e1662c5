#pragma once
// Waits for routines. A wait object holds only its parameters, so one object can be shared and
// awaited by many routines (a cache of waits per duration relies on it).
#include <coroutine>
#include <functional>

#include "engine/routine/Wake.h"

namespace engine {

namespace detail {
struct ParkingAwaiter {
    Wake wake;
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        h.promise().Park(h, wake);
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds of game time: stands still while the time scale is 0.
class WaitSeconds {
public:
    explicit WaitSeconds(float seconds) : seconds_(seconds) {}
    float Seconds() const { return seconds_; }
    detail::ParkingAwaiter operator co_await() const { return {Wake::After(Wake::Kind::GameTime, seconds_)}; }

private:
    float seconds_;
};

// Seconds of real time: goes on whatever the time scale.
class WaitRealSeconds {
public:
    explicit WaitRealSeconds(float seconds) : seconds_(seconds) {}
    float Seconds() const { return seconds_; }
    detail::ParkingAwaiter operator co_await() const { return {Wake::After(Wake::Kind::RealTime, seconds_)}; }

private:
    float seconds_;
};

struct WaitNextFrame {
    detail::ParkingAwaiter operator co_await() const { return {Wake::NextFrame()}; }
};

// Resumes after this frame has been rendered, before deferred destruction.
struct WaitEndOfFrame {
    detail::ParkingAwaiter operator co_await() const { return {Wake::EndOfFrame()}; }
};

// Tested once per frame, from the frame after the wait began.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    detail::ParkingAwaiter operator co_await() const { return {Wake::When(condition_)}; }

private:
    std::function<bool()> condition_;
};

class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}
    detail::ParkingAwaiter operator co_await() const {
        auto c = condition_;
        return {Wake::When([c] { return !c(); })};
    }

private:
    std::function<bool()> condition_;
};

}  // namespace engine
