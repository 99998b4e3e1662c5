#include "engine/routine/Task.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine::detail {

namespace {

// The host of a waiting task is gone: the frame is destroyed without being resumed, the task ends
// as cancelled, and the flow awaiting it is resumed in the next frame (not from inside the
// destruction that got here) to see the cancellation.
void CutOff(const std::shared_ptr<TaskStateBase>& state) {
    std::coroutine_handle<> frame = state->frame;
    std::coroutine_handle<> next = std::exchange(state->continuation, {});
    state->done = true;
    state->error = std::make_exception_ptr(OperationCanceled());
    UntrackTaskFrame(frame);
    frame.destroy();  // clears state->frame through the promise
    if (next && Engine::HasCurrent()) {
        state->scheduledResume = next;
        state->scheduledPark = Engine::Current().Routines().Park(next, Wake::NextFrame());
    }
}

}  // namespace

bool TaskStateBase::IsCanceled() const {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void TaskStateBase::ReportIfUnobserved(bool lastReference) {
    if (!error || !(forgotten || lastReference) || IsCanceled()) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Task failed: ") + e.what());
    } catch (...) {
        Debug::LogError("Task failed with an unknown exception");
    }
    forgotten = false;  // report once
    error = nullptr;
}

void HostTask(const std::shared_ptr<TaskStateBase>& state, const Behaviour& host) {
    state->hostToken = CancellationTokenOnDestroy(host);
    std::weak_ptr<TaskStateBase> weak = state;
    state->hostRegistration = state->hostToken.Register([weak] {
        std::shared_ptr<TaskStateBase> s = weak.lock();
        if (!s || s->done || !s->frame) return;
        if (s->suspended)
            CutOff(s);
        else
            s->hostGone = true;
    });
}

void ReleaseTaskFrame(TaskStateBase& state) {
    state.frame = {};
    if (state.hostRegistration) state.hostToken.Unregister(std::exchange(state.hostRegistration, 0));
}

void DropScheduledResume(TaskStateBase& state, std::coroutine_handle<> waiting) {
    if (!state.scheduledPark || state.scheduledResume != waiting) return;
    const std::uint64_t park = std::exchange(state.scheduledPark, 0);
    state.scheduledResume = {};
    if (Engine::HasCurrent()) Engine::Current().Routines().Unpark(park);
}

void TrackTaskFrame(std::coroutine_handle<> h) {
    if (Engine::HasCurrent()) Engine::Current().Routines().TrackTask(h);
}

void UntrackTaskFrame(std::coroutine_handle<> h) {
    if (Engine::HasCurrent()) Engine::Current().Routines().UntrackTask(h);
}

}  // namespace engine::detail
