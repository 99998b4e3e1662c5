#pragma once
// Work posted from any thread, run on the main thread at the start of the next frame, in order.
//
// A worker's answer can also be announced before it exists (Expect, then Answer). In a window the
// work starts at once and its answer is posted whenever it comes. In a repeatable run (headless on
// the fixed clock) the work is held until the frame loop settles it between frames: Settle starts
// it, waits for every announced answer (each bounded by its own time-out, in real time) and queues
// them in the order they were announced, so the frame that takes an answer is fixed by the frame
// that asked, never by how fast the worker was.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    using Ticket = std::uint64_t;

    explicit MainThreadQueue(bool repeatable = false)
        : mainThread_(std::this_thread::get_id()), repeatable_(repeatable) {}
    void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted while draining waits for the next frame.
    void Drain();
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    size_t Pending() const;
    bool Repeatable() const { return repeatable_; }

    // Main thread: announces an answer that `start` sets going (on a worker) and that the worker
    // gives with Answer(ticket, ...). `start` gets the ticket; it runs inside the call, or in a
    // repeatable run at the next Settle (a run that ends first never starts it).
    void Expect(std::function<void(Ticket)> start);
    // Any thread, once per ticket: the answer's main-thread work (empty: nothing to run). Every
    // ticket must be answered, whatever becomes of the work: Settle waits for it.
    void Answer(Ticket ticket, std::function<void()> work);
    // Main thread, between frames of a repeatable run: starts the held work, waits for every
    // announced answer and queues them in announcement order. Nothing to do in a window.
    void Settle();
    // Announced answers not yet queued.
    size_t Expected() const;

private:
    struct Awaited {
        std::function<void(Ticket)> start;  // emptied once started
        bool answered = false;
        std::function<void()> work;
    };

    std::thread::id mainThread_;
    bool repeatable_;
    mutable std::mutex mutex_;
    std::condition_variable answered_;
    std::vector<std::function<void()>> items_;
    std::map<Ticket, Awaited> awaited_;  // repeatable runs only; ordered by ticket
    Ticket nextTicket_ = 1;
};

}  // namespace engine
