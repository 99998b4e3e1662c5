#pragma once
// Tasks: awaitable results for flows longer than a frame. A task starts running at once, up to its
// first wait; `co_await` on it resumes the awaiting flow in the frame it completes. A task that
// nobody awaits should be Forget()-ed: its failure is then written to the log.
//
// A task that is a member function of a behaviour (or whose first parameter is a behaviour) is
// hosted by it: once that behaviour is destroyed the task never goes on. A frame waiting then is
// destroyed, not resumed; one running then stops at its next co_await. Either way the task ends as
// cancelled, and a flow awaiting it goes on in the next frame with OperationCanceled.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/routine/Cancellation.h"

namespace engine {

class Behaviour;

namespace detail {
struct TaskStateBase {
    bool done = false;
    bool forgotten = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
    bool IsCanceled() const;
    void ReportIfUnobserved(bool lastReference);

    std::coroutine_handle<> frame;  // while the task's frame exists
    bool suspended = false;         // the frame waits at a co_await
    // The host's destruction token, for a hosted task.
    CancellationToken hostToken;
    std::uint64_t hostRegistration = 0;
    bool hostGone = false;  // destroyed while the task ran: it stops at its next co_await
    bool HostGone() const { return hostGone || hostToken.IsCancellationRequested(); }
    // The awaiting flow's resumption, scheduled when the task was cut off by its host.
    std::coroutine_handle<> scheduledResume;
    std::uint64_t scheduledPark = 0;
};
template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// Binds the task to its host's destruction.
void HostTask(const std::shared_ptr<TaskStateBase>& state, const Behaviour& host);
// The promise going away: the frame is gone and the host no longer needs to know.
void ReleaseTaskFrame(TaskStateBase& state);
// An awaiting frame that is destroyed before its scheduled resumption takes it back.
void DropScheduledResume(TaskStateBase& state, std::coroutine_handle<> waiting);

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
        if (!waiting || !state) return;
        if (!state->done && state->continuation == waiting) state->continuation = {};
        DropScheduledResume(*state, waiting);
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

// Wraps every co_await of a task: a hosted task whose host is gone does not go on past it.
template <class A>
struct GuardedAwaiter {
    TaskStateBase* state;  // held by the frame's promise, which outlives this awaiter
    A inner;               // the awaiter itself, or a reference to the awaited operand

    bool await_ready() {
        if (state->HostGone()) return true;
        return inner.await_ready();
    }
    template <class P>
    auto await_suspend(std::coroutine_handle<P> h) {
        using R = decltype(inner.await_suspend(h));
        state->suspended = true;
        // Once the inner awaiter has taken the frame, this awaiter may be gone: touch nothing after.
        if constexpr (std::is_same_v<R, bool>) {
            const bool suspends = inner.await_suspend(h);
            if (!suspends) state->suspended = false;
            return suspends;
        } else {
            return inner.await_suspend(h);
        }
    }
    decltype(auto) await_resume() {
        state->suspended = false;
        if (state->HostGone()) throw OperationCanceled();
        return inner.await_resume();
    }
};

void TrackTaskFrame(std::coroutine_handle<> h);
void UntrackTaskFrame(std::coroutine_handle<> h);

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() { ReleaseTaskFrame(*state); }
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

    template <class A>
    auto await_transform(A&& awaited) {
        if constexpr (requires { static_cast<A&&>(awaited).operator co_await(); }) {
            using Inner = decltype(static_cast<A&&>(awaited).operator co_await());
            return GuardedAwaiter<Inner>{state.get(), static_cast<A&&>(awaited).operator co_await()};
        } else {
            // The operand lives until the end of the co_await expression, as without the guard.
            return GuardedAwaiter<std::remove_reference_t<A>&>{state.get(), awaited};
        }
    }

protected:
    template <class Promise>
    void Begin(Promise& promise) {
        auto h = std::coroutine_handle<Promise>::from_promise(promise);
        state->frame = h;
        TrackTaskFrame(h);
    }
};

// A behaviour as a coroutine's first argument: `*this` of a member function, or a first parameter.
// Told by pointer conversion, which also answers (no) for a lambda's closure, incomplete in its body.
std::true_type PointsToBehaviour(const volatile Behaviour*);
std::false_type PointsToBehaviour(const volatile void*);
template <class H>
concept TaskHostType = decltype(PointsToBehaviour(static_cast<std::remove_reference_t<H>*>(nullptr)))::value;
}  // namespace detail

template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskPromiseBase<T> {
        promise_type() { this->Begin(*this); }
        template <detail::TaskHostType H, class... Args>
        explicit promise_type(H& host, Args&&...) : promise_type() {
            detail::HostTask(this->state, host);
        }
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

    detail::TaskAwaiter<T> operator co_await() const noexcept { return {state_}; }

private:
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <>
class Task<void> {
public:
    struct promise_type : detail::TaskPromiseBase<void> {
        promise_type() { this->Begin(*this); }
        template <detail::TaskHostType H, class... Args>
        explicit promise_type(H& host, Args&&...) : promise_type() {
            detail::HostTask(this->state, host);
        }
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

    detail::TaskAwaiter<void> operator co_await() const noexcept { return {state_}; }

private:
    explicit Task(std::shared_ptr<detail::TaskState<void>> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::TaskState<void>> state_;
};

}  // namespace engine
