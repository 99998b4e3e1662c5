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
            scheduler.Unpark(parkId_);
            cancelled_ = true;
            h.resume();
        });
    }
}

void DelayAwaiter::await_resume() {
    if (registration_) token_.Unregister(registration_);
    if (cancelled_ || token_.IsCancellationRequested()) throw OperationCanceled();
}

DelayAwaiter Delay::GameSeconds(double s, CancellationToken t) {
    return {Wake::After(Wake::Kind::GameTime, s), std::move(t)};
}
DelayAwaiter Delay::UnscaledSeconds(double s, CancellationToken t) {
    return {Wake::After(Wake::Kind::UnscaledTime, s), std::move(t)};
}
DelayAwaiter Delay::RealMilliseconds(double ms, CancellationToken t) {
    return {Wake::After(Wake::Kind::RealTime, ms / 1000.0), std::move(t)};
}
DelayAwaiter Delay::NextFrame(CancellationToken t) { return {Wake::NextFrame(), std::move(t)}; }
DelayAwaiter Delay::Until(std::function<bool()> c, CancellationToken t) {
    return {Wake::When(std::move(c)), std::move(t)};
}

bool SwitchToMainThread::await_ready() const noexcept { return Engine::Current().Queue().IsMainThread(); }

void SwitchToMainThread::await_suspend(std::coroutine_handle<> h) const {
    Engine::Current().Queue().Post([h] { h.resume(); });
}

}  // namespace engine
