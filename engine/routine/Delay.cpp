/*
 * Suspending a delay parks the coroutine in the scheduler and hooks its token; whichever fires
 * first resumes it, and the other is disarmed so that it is not resumed twice. A clock delay
 * counts from the factory call, where Wake::After reads the clock, not from the co_await.
 */
#include "engine/routine/Delay.h"

#include "engine/core/Engine.h"
#include "engine/routine/MainThreadQueue.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

void DelayAwaiter::await_suspend(std::coroutine_handle<> h) {
    auto& scheduler = Engine::Current().Routines();
    parkId_ = scheduler.Park(h, wake_);
    if (token_.CanBeCanceled()) {
        registration_ = token_.Register([this, h, &scheduler] {
            // Unparked before resuming, or the scheduler would later resume the same handle again.
            scheduler.Unpark(parkId_);
            cancelled_ = true;
            h.resume();
        });
    }
}

DelayAwaiter::~DelayAwaiter() {
    if (registration_) token_.Unregister(registration_);
    if (parkId_ && Engine::HasCurrent()) Engine::Current().Routines().Unpark(parkId_);
}

// Zeroing both ids leaves the destructor nothing to undo. Cancellation is checked before the
// stored failure, so it wins when both apply.
void DelayAwaiter::await_resume() {
    if (registration_) token_.Unregister(registration_);
    registration_ = 0;
    parkId_ = 0;
    if (cancelled_ || token_.IsCancellationRequested()) throw OperationCanceled();
    if (failure_ && *failure_) std::rethrow_exception(*failure_);
}

DelayAwaiter Delay::GameSeconds(double s, CancellationToken t) {
    return {Wake::After(Wake::Kind::GameTime, s), std::move(t)};
}
DelayAwaiter Delay::UnscaledSeconds(double s, CancellationToken t) {
    return {Wake::After(Wake::Kind::UnscaledTime, s), std::move(t)};
}
// Wake counts in seconds: 250 ms becomes 0.25.
DelayAwaiter Delay::RealMilliseconds(double ms, CancellationToken t) {
    return {Wake::After(Wake::Kind::RealTime, ms / 1000.0), std::move(t)};
}
DelayAwaiter Delay::NextFrame(CancellationToken t) { return {Wake::NextFrame(), std::move(t)}; }
DelayAwaiter Delay::Until(std::function<bool()> c, CancellationToken t) {
    // A throw ends the wait and then the task with it; left in the scheduler it would be
    // logged every frame while the task never ends.
    auto failure = std::make_shared<std::exception_ptr>();
    // The awaiter shares failure with this wrapper: a throw counts as a met condition, and
    // await_resume rethrows it inside the task.
    auto guarded = [c = std::move(c), failure]() {
        try {
            return c();
        } catch (...) {
            *failure = std::current_exception();
            return true;
        }
    };
    return {Wake::When(std::move(guarded)), std::move(t), failure};
}

bool SwitchToMainThread::await_ready() const noexcept { return Engine::Current().Queue().IsMainThread(); }

void SwitchToMainThread::await_suspend(std::coroutine_handle<> h) const {
    Engine::Current().Queue().Post([h] { h.resume(); });
}

}  // namespace engine
