#pragma once
// When a parked routine or task may go on.
#include <functional>

namespace engine {

struct Wake {
    enum class Kind { GameTime, RealTime, UnscaledTime, NextFrame, EndOfFrame, Condition };
    Kind kind = Kind::NextFrame;
    double start = 0;     // the clock's value when the wait began (time kinds)
    double duration = 0;  // seconds of that clock to pass
    std::function<bool()> condition;

    static Wake After(Kind clock, double seconds);
    static Wake NextFrame() { return {}; }
    static Wake EndOfFrame() { return {Kind::EndOfFrame}; }
    static Wake When(std::function<bool()> condition) { return {Kind::Condition, 0, 0, std::move(condition)}; }
};

}  // namespace engine
