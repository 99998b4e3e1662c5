#pragma once
// Process-wide state (static Instance fields, static notifications, caches) registers how to reset
// itself, so every engine — and every test — starts from a fresh process state.
#include <functional>
#include <utility>

namespace engine {

class ProcessState {
public:
    static void RegisterReset(std::function<void()> reset);
    static void ResetAll();
};

// A static value that returns to its initial value whenever a new engine starts.
template <class T>
class ProcessLocal {
public:
    ProcessLocal() : ProcessLocal(T{}) {}
    explicit ProcessLocal(T initial) : initial_(initial), value_(std::move(initial)) {
        ProcessState::RegisterReset([this] { value_ = initial_; });
    }
    ProcessLocal(const ProcessLocal&) = delete;
    ProcessLocal& operator=(const ProcessLocal&) = delete;
    ProcessLocal& operator=(T v) { value_ = std::move(v); return *this; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }
    operator T&() { return value_; }  // NOLINT
    T& Value() { return value_; }

private:
    T initial_;
    T value_;
};

}  // namespace engine
