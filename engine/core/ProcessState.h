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

#include "engine/core/Object.h"

namespace engine {

// A static reference to a scene object (a class's `Instance`): reads as empty once the object is
// destroyed, and is cleared whenever a new engine starts.
template <class T>
class StaticRef {
public:
    StaticRef() {
        ProcessState::RegisterReset([this] { ref_ = Ref<T>(); });
    }
    StaticRef(const StaticRef&) = delete;
    StaticRef& operator=(const StaticRef&) = delete;
    StaticRef& operator=(T* object) { ref_ = Ref<T>(object); return *this; }
    StaticRef& operator=(std::nullptr_t) { ref_ = Ref<T>(); return *this; }
    T* Get() const { return ref_.Get(); }
    T* operator->() const { return ref_.Get(); }
    T& operator*() const { return *ref_.Get(); }
    explicit operator bool() const { return ref_.Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return ref_.Get() == nullptr; }
    bool operator==(const T* p) const { return ref_.Get() == p; }
    const Ref<T>& AsRef() const { return ref_; }

private:
    Ref<T> ref_;
};

}  // namespace engine
