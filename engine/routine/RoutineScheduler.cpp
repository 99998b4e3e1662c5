/*
 * Drives routines by resuming suspended coroutines once their wait holds. Start runs the first
 * step at once; each wait then parks a handle with its wake, and a pass first collects what is due
 * and then resumes it, with AfterResume clearing up an ended routine. Entries own the root
 * coroutine frames, while parked waits refer to entries by id and are skipped if the entry is
 * gone. Park ids only grow, which keeps both parked lists sorted for FindParked.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

// Waits end when their clock is within this of the goal, so 0.1 + 0.1 + ... lands on time.
static constexpr double kTimeTolerance = 1e-6;

Wake Wake::After(Kind clock, double seconds) {
    Wake w;
    w.kind = clock;
    w.duration = seconds;
    w.start = Engine::Current().Routines().ClockNow(clock);
    return w;
}

void Routine::promise_type::Park(std::coroutine_handle<> h, Wake wake) {
    auto& scheduler = Engine::Current().Routines();
    // A nested routine carries its root's entry, so the handle parked is the inner one while the
    // wait is booked on the root; Destroy needs parkedId to withdraw it.
    std::uint64_t id = scheduler.Park(h, std::move(wake), entry ? entry->id : 0);
    if (entry) entry->parkedId = id;
}

RoutineScheduler::~RoutineScheduler() { Shutdown(); }

double RoutineScheduler::ClockNow(Wake::Kind kind) const {
    const TimeState& t = engine_.TimeData();
    switch (kind) {
        case Wake::Kind::GameTime: return t.gameTime;
        case Wake::Kind::RealTime: return t.realtime;
        case Wake::Kind::UnscaledTime: return t.unscaledTime;
        default: return 0;
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.Valid() || shutDown_) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextEntryId_++;
    entry->owner = &owner;
    entry->ownerLife = owner.Life();
    entry->root = routine.Release();
    // Set before the first step, since a wait in that step reads it when it parks.
    entry->root.promise().entry = entry.get();
    std::uint64_t id = entry->id;
    RoutineEntry& e = *entry;
    entries_.emplace(id, std::move(entry));
    // The first step runs inside the start call.
    e.running = true;
    e.root.resume();
    AfterResume(id);
    return RoutineHandle{id};  // IsRunning tells whether it is still going
}

void RoutineScheduler::AfterResume(std::uint64_t entryId) {
    auto it = entries_.find(entryId);
    if (it == entries_.end()) return;
    RoutineEntry& e = *it->second;
    e.running = false;
    if (e.root.done()) {
        if (e.root.promise().error) {
            try {
                std::rethrow_exception(e.root.promise().error);
            } catch (const std::exception& ex) {
                std::string owner = e.ownerLife->object ? e.owner->GetGameObject().name : "?";
                Debug::LogError("Exception in a routine of '" + owner + "': " + ex.what());
            } catch (...) {
                Debug::LogError("Unknown exception in a routine");
            }
        }
        Destroy(entryId);
    } else if (e.stopRequested) {
        // The coroutine is suspended again, so a stop requested during the step can be carried
        // out; destroying a running one is undefined behaviour.
        Destroy(entryId);
    }
}

void RoutineScheduler::Destroy(std::uint64_t entryId) {
    auto it = entries_.find(entryId);
    if (it == entries_.end()) return;
    // Taken out of the map first, so that a destructor in the frame that stops this routine finds
    // nothing to destroy a second time.
    std::unique_ptr<RoutineEntry> e = std::move(it->second);
    entries_.erase(it);
    if (e->parkedId) Unpark(e->parkedId);
    // Destroying the root frame destroys the nested routines it holds.
    e->root.destroy();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto it = entries_.find(handle.id);
    if (it == entries_.end()) return;
    if (it->second->running) {
        // Stopping itself: the routine ends at its next wait.
        it->second->stopRequested = true;
        return;
    }
    Destroy(handle.id);
}

void RoutineScheduler::StopAllOf(const Behaviour& owner) {
    // Stop erases from entries_, so the ids are gathered before the walk can be disturbed.
    std::vector<std::uint64_t> ids;
    for (auto& [id, e] : entries_)
        if (e->owner == &owner) ids.push_back(id);
    for (auto id : ids) Stop(RoutineHandle{id});
}

std::uint64_t RoutineScheduler::Park(std::coroutine_handle<> h, Wake wake, std::uint64_t entryId) {
    // During a pass new waits go to incoming_: growing parked_ could invalidate the reference
    // RunPass holds while it tests a condition.
    std::uint64_t id = nextParkId_++;
    (passing_ ? incoming_ : parked_)
        .push_back(Parked{id, true, h, std::move(wake), engine_.TimeData().frameCount, entryId});
    ++parkedLive_;
    return id;
}

RoutineScheduler::Parked* RoutineScheduler::FindParked(std::uint64_t parkId) {
    for (std::vector<Parked>* list : {&parked_, &incoming_}) {
        auto it = std::lower_bound(list->begin(), list->end(), parkId,
                                   [](const Parked& p, std::uint64_t id) { return p.id < id; });
        if (it != list->end() && it->id == parkId) return it->live ? &*it : nullptr;
    }
    return nullptr;
}

// Only marks the wait dead: erasing it would shift entries that a pass is walking by index.
// CompactParked removes it later.
void RoutineScheduler::Unpark(std::uint64_t parkId) {
    if (Parked* p = FindParked(parkId)) {
        p->live = false;
        p->handle = {};
        p->wake.condition = nullptr;  // captures are released now, as when the entry was erased
        --parkedLive_;
    }
}

void RoutineScheduler::CompactParked() {
    // Between passes incoming_ is empty, so equal counts mean that no dead entry is left in
    // parked_.
    if (parkedLive_ == parked_.size()) return;
    std::erase_if(parked_, [](const Parked& p) { return !p.live; });
}

void RoutineScheduler::BeginPass() {
    CompactParked();
    passing_ = true;
}

void RoutineScheduler::EndPass() {
    passing_ = false;
    // Their ids are all above those in parked_, so appending keeps the park order.
    for (Parked& p : incoming_) parked_.push_back(std::move(p));
    incoming_.clear();
}

bool RoutineScheduler::Ready(const Parked& p, bool endOfFramePass) const {
    const long long frame = engine_.TimeData().frameCount;
    if (p.wake.kind == Wake::Kind::EndOfFrame) return endOfFramePass;
    // Other waits skip the frame they were parked in, even with zero duration. Parked in frame 10
    // at game time 2.0 for 0.1 s, one is first tested in frame 11 and is due from 2.099999 on.
    if (endOfFramePass || p.frame >= frame) return false;
    switch (p.wake.kind) {
        case Wake::Kind::NextFrame: return true;
        case Wake::Kind::Condition: return p.wake.condition();
        default: return ClockNow(p.wake.kind) - p.wake.start >= p.wake.duration - kTimeTolerance;
    }
}

void RoutineScheduler::ResumeParked(std::uint64_t parkId) {
    Parked* found = FindParked(parkId);
    if (!found) return;  // stopped by an earlier resume of this pass
    Parked p = std::move(*found);
    // The move left id and live flag unchanged, so Unpark still finds the entry. Moving first
    // keeps the handle, which Unpark clears.
    Unpark(parkId);
    if (p.entryId) {
        auto e = entries_.find(p.entryId);
        if (e == entries_.end()) return;
        // Cleared before resuming, because the step may park again and set a new id.
        e->second->parkedId = 0;
        e->second->running = true;
    }
    p.handle.resume();
    if (p.entryId) AfterResume(p.entryId);
}

void RoutineScheduler::RunDue() { RunPass(false); }

void RoutineScheduler::RunEndOfFrame() { RunPass(true); }

void RoutineScheduler::RunPass(bool endOfFramePass) {
    // Reused buffers: a frame with nothing due allocates nothing.
    std::vector<std::uint64_t>& due = dueBuffer_;
    std::vector<std::uint64_t>& failed = failedBuffer_;
    due.clear();
    failed.clear();
    BeginPass();
    struct PassEnd {
        RoutineScheduler& self;
        ~PassEnd() { self.EndPass(); }
    } passEnd{*this};
    for (std::size_t i = 0; i < parked_.size(); ++i) {
        const Parked& p = parked_[i];
        if (!p.live) continue;
        // Checked before Ready, so a condition is not called after its routine's owner is gone.
        if (OwnerGone(p.entryId)) {
            failed.push_back(p.entryId);
            continue;
        }
        try {
            if (Ready(p, endOfFramePass)) due.push_back(p.id);
        } catch (const std::exception& ex) {
            // A throwing condition ends its routine, as an exception in the body would.
            Debug::LogError(std::string("Exception in a wait condition: ") + ex.what());
            if (p.entryId) failed.push_back(p.entryId);
        }
    }
    for (auto entryId : failed) Destroy(entryId);
    // Resuming never runs this pass again, so the buffer stays as it is while it is walked.
    for (auto id : due) ResumeParked(id);
}

bool RoutineScheduler::OwnerGone(std::uint64_t entryId) const {
    auto it = entries_.find(entryId);
    return entryId && it != entries_.end() && !it->second->ownerLife->object;
}

void RoutineScheduler::Shutdown() {
    if (shutDown_) return;
    // Set first, so a routine started by a destructor below is refused. With the lists cleared
    // too, a late Unpark finds nothing and cannot take parkedLive_ below zero.
    shutDown_ = true;
    parked_.clear();
    incoming_.clear();
    passing_ = false;
    parkedLive_ = 0;
    std::vector<std::uint64_t> ids;
    for (auto& [id, e] : entries_) ids.push_back(id);
    for (auto id : ids) Destroy(id);
    std::unordered_set<void*> tasks;
    {
        std::lock_guard lock(tasksMutex_);
        // Moved out under the lock and destroyed outside it, so a task's destructors may take the
        // lock themselves.
        tasks = std::move(liveTasks_);
        liveTasks_.clear();
    }
    for (void* address : tasks) std::coroutine_handle<>::from_address(address).destroy();
}

}  // namespace engine
