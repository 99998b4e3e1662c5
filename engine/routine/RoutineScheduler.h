#pragma once
// Resumes parked routines and tasks when their waits are over, in the order they parked.
#include <coroutine>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Wake.h"

namespace engine {

class Behaviour;
class Engine;

struct RoutineEntry {
    std::uint64_t id = 0;
    Behaviour* owner = nullptr;
    std::shared_ptr<ObjectLife> ownerLife;
    Routine::Handle root;
    std::uint64_t parkedId = 0;
    bool running = false;
    bool stopRequested = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Behaviour& owner);
    bool IsRunning(const RoutineHandle& handle) const { return entries_.count(handle.id) != 0; }
    size_t RunningCount() const { return entries_.size(); }

    // Parks a coroutine until wake holds; returns an id that Unpark takes.
    std::uint64_t Park(std::coroutine_handle<> h, Wake wake, std::uint64_t entryId = 0);
    void Unpark(std::uint64_t parkId);

    void RunDue();
    void RunEndOfFrame();

    // Task frames that are not finished; destroyed when the engine shuts down. Locked: a task may
    // begin on a worker thread (and hop to the main thread) while main-thread tasks come and go.
    void TrackTask(std::coroutine_handle<> h) {
        std::lock_guard lock(tasksMutex_);
        liveTasks_.insert(h.address());
    }
    void UntrackTask(std::coroutine_handle<> h) {
        std::lock_guard lock(tasksMutex_);
        liveTasks_.erase(h.address());
    }
    void Shutdown();

    double ClockNow(Wake::Kind kind) const;

private:
    struct Parked {
        std::uint64_t id = 0;
        bool live = true;  // false once resumed or unparked; dropped at the next pass
        std::coroutine_handle<> handle;
        Wake wake;
        long long frame = 0;
        std::uint64_t entryId = 0;
    };
    // The live entry of a park id, or null.
    Parked* FindParked(std::uint64_t parkId);
    // Drops the entries taken off since the last pass (their slots are kept for new waits).
    void CompactParked();
    // Begins and ends a pass over parked_.
    void BeginPass();
    void EndPass();
    bool Ready(const Parked& p, bool endOfFramePass) const;
    // Resumes the waits due in this pass: the frame's, or the end-of-frame ones.
    void RunPass(bool endOfFramePass);
    // The owner was deleted without its destruction calls (with a scene, past a switch's bound):
    // its routines end rather than run on a dead object.
    bool OwnerGone(std::uint64_t entryId) const;
    void ResumeParked(std::uint64_t parkId);
    void AfterResume(std::uint64_t entryId);
    void Destroy(std::uint64_t entryId);

    Engine& engine_;
    std::map<std::uint64_t, std::unique_ptr<RoutineEntry>> entries_;
    // In park order, which is id order: waits are appended, so parking allocates nothing once the
    // list has grown to the number of routines waiting at a time.
    std::vector<Parked> parked_;
    // Waits begun while a pass walks parked_ (by resumed routines, or by wait conditions that start
    // routines) wait here until the pass ends, so parked_ never moves under the pass.
    std::vector<Parked> incoming_;
    bool passing_ = false;
    std::size_t parkedLive_ = 0;
    std::mutex tasksMutex_;
    std::unordered_set<void*> liveTasks_;
    std::uint64_t nextEntryId_ = 1, nextParkId_ = 1;
    bool shutDown_ = false;
    std::vector<std::uint64_t> dueBuffer_, failedBuffer_;
};

}  // namespace engine
