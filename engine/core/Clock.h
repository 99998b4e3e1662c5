#pragma once
// Where the frame's elapsed time comes from: the wall clock in a window, a fixed step elsewhere.
#include <chrono>

namespace engine {

class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Seconds of real time elapsed since the previous call (the first call returns one frame).
    virtual double NextFrameDelta() = 0;
    // Real seconds since the clock started, as of now.
    virtual double Now() const = 0;
};

// Every frame lasts exactly `step` seconds: headless runs and tests are exact and repeatable.
class FixedStepClock final : public FrameClock {
public:
    explicit FixedStepClock(double step = 1.0 / 60.0) : step_(step) {}
    double NextFrameDelta() override { ++ticks_; return step_; }
    double Now() const override { return static_cast<double>(ticks_) * step_; }
    double Step() const { return step_; }

private:
    double step_;
    long long ticks_ = 0;
};

class WallClock final : public FrameClock {
public:
    WallClock() : start_(Clock::now()), last_(start_) {}
    double NextFrameDelta() override {
        auto now = Clock::now();
        double d = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        return d;
    }
    double Now() const override { return std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_, last_;
};

}  // namespace engine
