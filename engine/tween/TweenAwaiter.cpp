/*
 * Lets a task wait for a tween or sequence by listing this awaiter with the runner, which later
 * stores the outcome and resumes the coroutine.
 */
#include "engine/tween/TweenAwaiter.h"

#include "engine/routine/Cancellation.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

bool TweenAwaiter::await_ready() const noexcept {
    TweenRunner* runner = TweenRunner::Find();
    if (!runner) return true;
    return sequence_ ? runner->FindSequence(index_, id_) == nullptr
                     : runner->FindTween(index_, id_) == nullptr;
}

TweenAwaiter::~TweenAwaiter() {
    if (!waiting_) return;
    if (TweenRunner* runner = TweenRunner::Find()) runner->DropWaiter(sequence_, index_, id_, this);
}

bool TweenAwaiter::Suspend(std::coroutine_handle<> h) {
    handle_ = h;
    TweenRunner* runner = TweenRunner::Find();
    // False when the tween has ended or no engine is current; the coroutine then goes on at once,
    // with the outcome still Completed.
    waiting_ = runner && runner->AddWaiter(sequence_, index_, id_, this);
    return waiting_;
}

void TweenAwaiter::await_resume() const {
    if (outcome_ == TweenOutcome::Failed && failure_) std::rethrow_exception(failure_);
    if (outcome_ == TweenOutcome::Cancelled) throw OperationCanceled();
}

}  // namespace engine
