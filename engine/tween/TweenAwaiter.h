#pragma once
// `co_await tween.AwaitCompletion()` in a Task: goes on in the frame the tween or sequence ended.
// A completed one resumes normally; one killed without completing, or whose targets or owner were
// destroyed, throws OperationCanceled (the task ends as cancelled); a callback of it that threw is
// rethrown. A frame destroyed while it waits (its host gone) takes its place in the wait back.
// Routines cannot await this: they wait with WaitUntil([t] { return !t.IsActive(); }).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>

#include "engine/routine/Routine.h"

namespace engine {

enum class TweenOutcome : std::uint8_t { Completed, Cancelled, Failed };

class TweenAwaiter {
public:
    TweenAwaiter(bool sequence, std::uint32_t index, std::uint64_t id)
        : sequence_(sequence), index_(index), id_(id) {}
    // A copy is of the handle only: it does not wait.
    TweenAwaiter(const TweenAwaiter& o) : sequence_(o.sequence_), index_(o.index_), id_(o.id_) {}
    TweenAwaiter& operator=(const TweenAwaiter&) = delete;
    ~TweenAwaiter();

    // An ended (or empty) tween is not waited for.
    bool await_ready() const noexcept;
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> h) {
        static_assert(!std::is_same_v<Promise, Routine::promise_type>,
                      "a routine waits for a tween with WaitUntil([t] { return !t.IsActive(); })");
        return Suspend(h);
    }
    void await_resume() const;

    // The runner's side: how it ended, then the resumption in the tween phase.
    void Resolve(TweenOutcome outcome, std::exception_ptr failure) {
        waiting_ = false;
        outcome_ = outcome;
        failure_ = std::move(failure);
    }
    void Resume() const { handle_.resume(); }

private:
    bool Suspend(std::coroutine_handle<> h);

    bool sequence_;
    std::uint32_t index_;
    std::uint64_t id_;
    std::coroutine_handle<> handle_;
    bool waiting_ = false;  // listed with the runner, not yet resolved
    TweenOutcome outcome_ = TweenOutcome::Completed;
    std::exception_ptr failure_;
};

}  // namespace engine
