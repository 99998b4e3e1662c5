#include "engine/routine/Task.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine::detail {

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

void TrackTaskFrame(std::coroutine_handle<> h) {
    if (Engine::HasCurrent()) Engine::Current().Routines().TrackTask(h);
}

void UntrackTaskFrame(std::coroutine_handle<> h) {
    if (Engine::HasCurrent()) Engine::Current().Routines().UntrackTask(h);
}

}  // namespace engine::detail
