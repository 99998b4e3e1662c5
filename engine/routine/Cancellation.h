#pragma once
// Cancellation sources and tokens. A token may also fire when a given object is destroyed.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace engine {

class Object;

// What an awaited operation throws when its token fires.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {
struct CancelState {
    bool cancelled = false;
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, std::function<void()>> callbacks;
};
}  // namespace detail

class CancellationToken {
public:
    CancellationToken() = default;  // never fires
    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    bool CanBeCanceled() const { return static_cast<bool>(state_); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled();
    }
    // Runs at once when already cancelled; returns 0 then.
    std::uint64_t Register(std::function<void()> callback) const;
    void Unregister(std::uint64_t id) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}
    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->cancelled; }
    // Callbacks run once, in registration order, on the calling thread.
    void Cancel();

private:
    std::shared_ptr<detail::CancelState> state_;
};

// Fires when obj is destroyed (already fired if it is gone).
CancellationToken CancellationTokenOnDestroy(const Object& obj);

}  // namespace engine
