#pragma once
// Tasks: awaitable results for flows longer than a frame. A task starts running at once, up to its
// first wait; `co_await` on it resumes the awaiting flow in the frame it completes. A task that
// nobody awaits should be Forget()-ed: its failure is then written to the log.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/routine/Cancellation.h"

namespace engine {

namespace detail {
struct TaskStateBase {
    bool done = false;
    bool forgotten = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    bool IsCanceled() const;
    void ReportIfUnobserved(bool lastReference);
};
template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// What `co_await task` uses. When the awaiting frame is destroyed before the task ends (a stopped
// routine), its destructor takes the continuation back, so the task does not resume a dead frame.
template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    std::coroutine_handle<> waiting;
    TaskAwaiter(std::shared_ptr<TaskState<T>> s) : state(std::move(s)) {}  // NOLINT
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() {
        if (waiting && state && !state->done && state->continuation == waiting) state->continuation = {};
    }
    bool await_ready() const noexcept { return !state || state->done; }
    void await_suspend(std::coroutine_handle<> h) {
        waiting = h;
        state->continuation = h;
    }
    T await_resume() {
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }
};

void TrackTaskFrame(std::coroutine_handle<> h);
void UntrackTaskFrame(std::coroutine_handle<> h);

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto state = h.promise().state;
            state->done = true;
            auto next = state->continuation;
            UntrackTaskFrame(h);
            h.destroy();
            if (!next) state->ReportIfUnobserved(state.use_count() == 1);
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }
};
}  // namespace detail

template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskPromiseBase<T> {
        promise_type() { detail::TrackTaskFrame(std::coroutine_handle<promise_type>::from_promise(*this)); }
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& v) { this->state->value.emplace(std::forward<U>(v)); }
    };

    Task() = default;
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return IsCompleted() && state_->error && !state_->IsCanceled(); }
    bool IsCanceled() const { return IsCompleted() && state_->IsCanceled(); }
    // Result of a completed task; rethrows its failure.
    const T& Result() const {
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->value;
    }
    void Forget() {
        if (!state_) return;
        state_->forgotten = true;
        if (state_->done) state_->ReportIfUnobserved(false);
    }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    void await_suspend(std::coroutine_handle<> h) { state_->continuation = h; }
    T await_resume() {
        if (state_->error) std::rethrow_exception(state_->error);
        return std::move(*state_->value);
    }
    detail::TaskAwaiter<T> operator co_await() const noexcept { return {state_}; }

private:
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <>
class Task<void> {
public:
    struct promise_type : detail::TaskPromiseBase<void> {
        promise_type() { detail::TrackTaskFrame(std::coroutine_handle<promise_type>::from_promise(*this)); }
        Task get_return_object() { return Task(this->state); }
        void return_void() {}
    };

    Task() = default;
    bool IsCompleted() const { return !state_ || state_->done; }
    bool IsFaulted() const { return state_ && state_->done && state_->error && !state_->IsCanceled(); }
    bool IsCanceled() const { return state_ && state_->done && state_->IsCanceled(); }
    void Forget() {
        if (!state_) return;
        state_->forgotten = true;
        if (state_->done) state_->ReportIfUnobserved(false);
    }
    void RethrowIfFaulted() const {
        if (state_ && state_->error) std::rethrow_exception(state_->error);
    }

    bool await_ready() const noexcept { return !state_ || state_->done; }
    void await_suspend(std::coroutine_handle<> h) { state_->continuation = h; }
    void await_resume() const { RethrowIfFaulted(); }
    detail::TaskAwaiter<void> operator co_await() const noexcept { return {state_}; }

private:
    explicit Task(std::shared_ptr<detail::TaskState<void>> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::TaskState<void>> state_;
};

}  // namespace engine
