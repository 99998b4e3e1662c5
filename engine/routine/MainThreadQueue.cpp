/*
 * One mutex guards both the list that Drain runs and the map of awaited answers, and no posted
 * work or start is called while it is held, so either may call back in. In a repeatable run an
 * answer reaches the list only through Settle; otherwise the map stays empty and Answer posts its
 * work directly.
 */
#include "engine/routine/MainThreadQueue.h"

#include "engine/core/Debug.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(items_);
    }
    for (auto& work : batch) {
        // Caught per item, so one failure does not drop the rest of the batch.
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Exception in main-thread work: ") + e.what());
        } catch (...) {
            Debug::LogError("Unknown exception in main-thread work");
        }
    }
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

void MainThreadQueue::Expect(std::function<void(Ticket)> start) {
    Ticket ticket = 0;
    {
        std::lock_guard lock(mutex_);
        ticket = nextTicket_++;
        if (repeatable_) {
            awaited_[ticket].start = std::move(start);
            return;
        }
    }
    if (start) start(ticket);
}

void MainThreadQueue::Answer(Ticket ticket, std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        if (!repeatable_) {
            if (work) items_.push_back(std::move(work));
            return;
        }
        auto it = awaited_.find(ticket);
        // An unknown ticket or a second answer is dropped; the first one stands.
        if (it == awaited_.end() || it->second.answered) return;
        it->second.answered = true;
        it->second.work = std::move(work);
    }
    answered_.notify_all();
}

void MainThreadQueue::Settle() {
    if (!repeatable_) return;
    std::vector<std::pair<Ticket, std::function<void(Ticket)>>> starts;
    {
        std::lock_guard lock(mutex_);
        for (auto& [ticket, awaited] : awaited_)
            if (awaited.start) starts.emplace_back(ticket, std::exchange(awaited.start, {}));
    }
    // Outside the lock: a start may answer at once, on this thread. One that fails (no thread to
    // be had) answers nothing rather than leave the loop waiting for ever.
    for (auto& [ticket, start] : starts) {
        try {
            start(ticket);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Work for a worker could not start: ") + e.what());
            Answer(ticket, {});
        }
    }
    std::unique_lock lock(mutex_);
    if (awaited_.empty()) return;
    // The test runs under the lock, so an answer given before the wait began still counts.
    answered_.wait(lock, [this] {
        for (const auto& [ticket, awaited] : awaited_)
            if (!awaited.answered) return false;
        return true;
    });
    // The map is walked by ticket: if ticket 2 answers before ticket 1, the work of 1 is still
    // queued first.
    for (auto& [ticket, awaited] : awaited_)
        if (awaited.work) items_.push_back(std::move(awaited.work));
    awaited_.clear();
}

// Stays 0 outside a repeatable run, where Expect records nothing.
size_t MainThreadQueue::Expected() const {
    std::lock_guard lock(mutex_);
    return awaited_.size();
}

}  // namespace engine
