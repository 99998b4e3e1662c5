/*
 * Keeps the pools of tweens and sequences and moves them on in the engine's Tweens phase. Update
 * steps the live entries of order_, oldest first; then Compact frees ended slots and ResumeWaiters
 * continues the tasks that awaited them. Handles name a slot by index and id, so a handle to a
 * reused slot finds nothing. Callbacks may make, kill or complete tweens in the middle of a step,
 * so ids and states are checked again after them. Slot references are held across those callbacks,
 * so a pool must not move its elements when it grows.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr double kTimeTolerance = 1e-6;  // as the routine waits: 0.1 + 0.1 + ... lands on time

void LogFailure(const std::exception_ptr& failure) {
    try {
        // Rethrowing is how the type and message behind the pointer are reached; the pointer must
        // not be null.
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in a tween callback: ") + e.what());
    } catch (...) {
        Debug::LogError("Unknown exception in a tween callback");
    }
}

}  // namespace

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {
    // The hook captures this, so it must not outlive the runner; the destructor removes it.
    hookId_ = engine_.AddPhaseHook(FramePhase::Tweens, [this] { Update(); });
}

// Waiters are not resumed here: their task frames went with the routine scheduler already.
TweenRunner::~TweenRunner() {
    engine_.RemovePhaseHook(hookId_);
}

TweenRunner& TweenRunner::Get() {
    return Engine::Current().Service<TweenRunner>();
}

TweenRunner* TweenRunner::Find() {
    // Null when no engine is current, which lets handles and awaiters outlive the engine and still
    // be called.
    return Engine::HasCurrent() ? Engine::Current().TryService<TweenRunner>() : nullptr;
}

void TweenRunner::Reserve(int tweens, int sequences) {
    // Only ever grows the pool: a count at or below the present size adds nothing.
    while (static_cast<int>(tweens_.size()) < tweens) {
        tweens_.emplace_back();
        freeTweens_.push_back(static_cast<std::uint32_t>(tweens_.size() - 1));
    }
    while (static_cast<int>(sequences_.size()) < sequences) {
        sequences_.emplace_back().items.reserve(8);
        freeSequences_.push_back(static_cast<std::uint32_t>(sequences_.size() - 1));
    }
    // Lowest slots first, so a pre-sized pool fills from the front.
    std::sort(freeTweens_.rbegin(), freeTweens_.rend());
    // New slots are taken from the back of the free list, hence the descending order: with three
    // slots it holds 2, 1, 0 and slot 0 is used first.
    std::sort(freeSequences_.rbegin(), freeSequences_.rend());
    const std::size_t all = tweens_.size() + sequences_.size();
    // Room for one entry per slot, so that order_ need not allocate during play while the pools
    // stay within their reserved size.
    order_.reserve(all);
    pending_.reserve(all);
    releaseTweens_.reserve(tweens_.size());
    releaseSequences_.reserve(sequences_.size());
}

std::size_t TweenRunner::ActiveCount() const {
    std::size_t n = 0;
    for (const auto& s : tweens_) n += s.state == SlotState::Active;
    for (const auto& s : sequences_) n += s.state == SlotState::Active;
    return n;
}

double TweenRunner::Now(UpdateClock clock) const {
    const TimeState& t = engine_.TimeData();
    return clock == UpdateClock::Real ? t.unscaledTime : t.gameTime;
}

TweenSlot& TweenRunner::NewTween(const Object* target, std::uint32_t& index, std::uint64_t& id) {
    if (freeTweens_.empty()) {
        tweens_.emplace_back();
        index = static_cast<std::uint32_t>(tweens_.size() - 1);
    } else {
        index = freeTweens_.back();
        freeTweens_.pop_back();
    }
    TweenSlot& s = tweens_[index];
    // Tweens and sequences draw ids from one counter, and each use of a slot gets a new one. That
    // is what tells an old handle from the slot's present user.
    s.id = id = nextId_++;
    s.state = SlotState::Active;
    s.target = target;
    if (target) s.targetLife = target->Life();
    // Both clocks are noted because SetUpdate may choose the other one after the tween was made.
    s.startGame = Now(UpdateClock::Game);
    s.startReal = Now(UpdateClock::Real);
    order_.push_back({false, index, id});
    return s;
}

SequenceSlot& TweenRunner::NewSequence(const Object* owner, std::uint32_t& index, std::uint64_t& id) {
    if (freeSequences_.empty()) {
        sequences_.emplace_back();
        index = static_cast<std::uint32_t>(sequences_.size() - 1);
    } else {
        index = freeSequences_.back();
        freeSequences_.pop_back();
    }
    SequenceSlot& q = sequences_[index];
    q.id = id = nextId_++;
    q.state = SlotState::Active;
    if (owner) q.ownerLife = owner->Life();
    q.startGame = Now(UpdateClock::Game);
    order_.push_back({true, index, id});
    return q;
}

TweenSlot* TweenRunner::FindTween(std::uint32_t index, std::uint64_t id) {
    // Id 0 is the empty handle and also marks a free slot, so it must be turned away before the
    // ids are compared. The range check has to come before the slot is read.
    if (id == 0 || index >= tweens_.size() || !tweens_[index].Alive(id)) return nullptr;
    return &tweens_[index];
}

SequenceSlot* TweenRunner::FindSequence(std::uint32_t index, std::uint64_t id) {
    if (id == 0 || index >= sequences_.size() || !sequences_[index].Alive(id)) return nullptr;
    return &sequences_[index];
}

template <class F>
void TweenRunner::Guarded(bool sequence, std::uint32_t index, std::uint64_t id, F&& work) {
    // An exception ends only the tween or sequence it came from; the others still get their
    // update, and code that called Complete does not see it thrown.
    try {
        work();
    } catch (...) {
        Fail(sequence, index, id, std::current_exception());
    }
}

void TweenRunner::Deliver(std::vector<TweenAwaiter*>& waiters, TweenOutcome outcome,
                          const std::exception_ptr& failure) {
    // Resolved and resumed in the Tweens phase: the awaiters may be gone by then only if the
    // engine is shutting down, and then no phase runs.
    for (TweenAwaiter* w : waiters) pending_.push_back({w, outcome, failure});
    // Emptied so that no waiter is queued twice if the same slot is delivered again, as Fail may
    // do after a finish that threw.
    waiters.clear();
}

void TweenRunner::EndTween(TweenSlot& s, TweenOutcome outcome, std::exception_ptr failure) {
    // Runs no callbacks: it only marks the slot and queues the waiters. The slot keeps its id
    // until Compact releases it.
    s.state = SlotState::Ended;
    s.playing = false;
    Deliver(s.waiters, outcome, failure);
}

void TweenRunner::EndSequence(SequenceSlot& q, TweenOutcome outcome, std::exception_ptr failure) {
    q.state = SlotState::Ended;
    for (const SequenceItem& item : q.items) {
        if (item.kind != SequenceItem::Kind::Tween) continue;
        TweenSlot& s = tweens_[item.tweenIndex];
        // Items that already ended keep their outcome; those still active, including ones whose
        // turn never came, are cancelled. They stay in their slots until the sequence is released.
        if (s.id == item.tweenId && s.state == SlotState::Active) EndTween(s, TweenOutcome::Cancelled);
    }
    Deliver(q.waiters, outcome, failure);
}

void TweenRunner::CallUpdateCallback(TweenSlot& s) {
    // Moved out while it runs, so the callback may replace itself or end its tween safely.
    const std::uint64_t id = s.id;
    std::function<void()> callback = std::move(s.onUpdate);
    s.onUpdate = nullptr;
    callback();
    // Put back only if the slot still has the same user and the callback did not set a new one,
    // which would otherwise be overwritten.
    if (s.id == id && !s.onUpdate) s.onUpdate = std::move(callback);
}

void TweenRunner::FinishTween(std::uint32_t index, std::uint64_t id, bool withCallbacks) {
    TweenSlot& s = tweens_[index];
    // Marked as ended before the callbacks run, so a Kill or Complete on this tween from inside
    // them finds nothing to end and cannot finish it a second time.
    s.state = SlotState::Ended;
    s.playing = false;
    if (withCallbacks) {
        if (s.onUpdate) CallUpdateCallback(s);
        if (s.id == id && s.onComplete) {
            std::function<void()> callback = std::move(s.onComplete);
            s.onComplete = nullptr;
            callback();
        }
    }
    // Waiters come after the callbacks on purpose: if a callback throws, they are still listed,
    // and Fail can give them the exception instead of a completion.
    if (s.id == id) Deliver(s.waiters, TweenOutcome::Completed, nullptr);
}

void TweenRunner::FinishSequence(std::uint32_t index, std::uint64_t id, bool withCallbacks) {
    SequenceSlot& q = sequences_[index];
    q.state = SlotState::Ended;
    if (withCallbacks && q.onComplete) {
        std::function<void()> callback = std::move(q.onComplete);
        q.onComplete = nullptr;
        callback();
    }
    if (q.id == id) Deliver(q.waiters, TweenOutcome::Completed, nullptr);
}

// Moves one tween to time t, counted from its making or, inside a sequence, from the start of its
// turn. Returns true once the tween has ended for whatever reason; StepSequence relies on this to
// know when it may go on.
bool TweenRunner::Advance(std::uint32_t index, std::uint64_t id, double t) {
    TweenSlot& s = tweens_[index];
    if (!s.Alive(id)) return true;
    if (s.TargetGone()) {
        EndTween(s, TweenOutcome::Cancelled);
        return true;
    }
    // Still in its delay: with a delay of 0.5, t = 0.3 writes nothing, while t = 0.6 goes on with
    // 0.1 seconds of tween time.
    if (t + kTimeTolerance < s.delay) {
        s.playing = false;
        return false;
    }
    if (!s.started) {
        s.Begin();
        if (!s.Alive(id)) return true;
    }
    s.playing = true;
    const double local = std::max(0.0, t - s.delay);
    // All repetitions are over: a duration of 2 with 3 loops ends at 6 seconds of tween time. The
    // final progress is written instead of the one at this time, so a late frame does not
    // overshoot.
    if (s.loops > 0 && local + kTimeTolerance >= s.duration * s.loops) {
        s.Apply(Easing::Evaluate(s.ease, s.FinalProgress()));
        // Asked again after the write, so that a tween ended in the meantime is not finished as
        // well.
        if (s.Alive(id)) FinishTween(index, id, true);
        return true;
    }
    s.Apply(Easing::Evaluate(s.ease, s.Progress(local)));
    if (s.Alive(id) && s.onUpdate) CallUpdateCallback(s);
    return !s.Alive(id);
}

bool TweenRunner::SequenceLost(const SequenceSlot& q) const {
    if (q.ownerLife && !q.ownerLife->object) return true;
    // Starts at the cursor, since the loss of a target whose item is already over does not harm
    // the rest of the timeline.
    for (std::size_t i = q.cursor; i < q.items.size(); ++i) {
        const SequenceItem& item = q.items[i];
        if (item.kind != SequenceItem::Kind::Tween) continue;
        const TweenSlot& s = tweens_[item.tweenIndex];
        if (s.id == item.tweenId && s.TargetGone()) return true;
    }
    return false;
}

void TweenRunner::StepSequence(std::uint32_t index, std::uint64_t id, double t) {
    SequenceSlot& q = sequences_[index];
    // A timeline that has lost a part cannot play whole: it is killed, not completed.
    if (SequenceLost(q)) {
        EndSequence(q, TweenOutcome::Cancelled);
        return;
    }
    // Plays every item that fits into time t, so one long frame may pass several. With tweens of 2
    // and 1 seconds and t = 2.5, the first ends, cursorStart becomes 2 and the second is advanced
    // to 0.5 in the same update. A sequence without items finishes at its first update.
    q.started = true;
    while (q.cursor < q.items.size()) {
        SequenceItem& item = q.items[q.cursor];
        const double local = t - q.cursorStart;
        switch (item.kind) {
            case SequenceItem::Kind::Callback: {
                // Moved out and stepped over before the call: the callback may append items, which
                // can move the list and leave item dangling, or complete the sequence, which must
                // not run this callback again.
                std::function<void()> callback = std::move(item.callback);
                item.callback = nullptr;
                ++q.cursor;
                if (callback) callback();
                if (!q.Alive(id)) return;
                break;
            }
            case SequenceItem::Kind::Interval:
                if (local + kTimeTolerance < item.interval) return;
                // Adds the planned length, not the time at which the frame noticed the end, so
                // lateness does not build up along the timeline.
                q.cursorStart += item.interval;
                ++q.cursor;
                break;
            case SequenceItem::Kind::Tween: {
                // Copied because a callback inside Advance may append to the sequence and so
                // invalidate item.
                const std::uint32_t tween = item.tweenIndex;
                const bool ended = Advance(tween, item.tweenId, local);
                if (!q.Alive(id) || !ended) return;
                if (tweens_[tween].TargetGone()) {  // destroyed by a callback of this update
                    EndSequence(q, TweenOutcome::Cancelled);
                    return;
                }
                const double span = tweens_[tween].Span();
                // An ended tween keeps its turn until its whole span has passed; until then later
                // updates find it ended and return here.
                if (local + kTimeTolerance < span) return;
                q.cursorStart += span;
                ++q.cursor;
                break;
            }
        }
    }
    FinishSequence(index, id, true);
}

void TweenRunner::JumpToEnd(std::uint32_t index, std::uint64_t id, bool withCallbacks) {
    TweenSlot& s = tweens_[index];
    if (!s.Alive(id)) return;
    if (s.TargetGone()) {
        EndTween(s, TweenOutcome::Cancelled);
        return;
    }
    if (!s.started) {
        // The start value is read even though the tween jumps straight to its end. In a sequence
        // this happens after the earlier items have written their end values, so it sees their
        // result.
        s.Begin();
        if (!s.Alive(id)) return;
    }
    s.Apply(Easing::Evaluate(s.ease, s.FinalProgress()));
    if (s.Alive(id)) FinishTween(index, id, withCallbacks);
}

void TweenRunner::KillTween(std::uint32_t index, std::uint64_t id, bool complete) {
    TweenSlot* s = FindTween(index, id);
    if (!s || s->sequenceId) return;  // a nested tween belongs to its sequence
    if (complete)
        CompleteTween(index, id, true);
    else
        EndTween(*s, TweenOutcome::Cancelled);
}

void TweenRunner::CompleteTween(std::uint32_t index, std::uint64_t id, bool withCallbacks) {
    TweenSlot* s = FindTween(index, id);
    if (!s || s->sequenceId) return;
    // Complete is called straight from game code, outside the guard in Update, so it needs its own
    // to route a throwing callback to the waiters or the log.
    Guarded(false, index, id, [&] { JumpToEnd(index, id, withCallbacks); });
}

void TweenRunner::KillSequence(std::uint32_t index, std::uint64_t id, bool complete) {
    SequenceSlot* q = FindSequence(index, id);
    if (!q) return;
    if (complete)
        CompleteSequence(index, id, true);
    else
        EndSequence(*q, TweenOutcome::Cancelled);
}

void TweenRunner::CompleteSequence(std::uint32_t index, std::uint64_t id, bool withCallbacks) {
    if (!FindSequence(index, id)) return;
    Guarded(true, index, id, [&] {
        SequenceSlot& q = sequences_[index];
        if (SequenceLost(q)) {
            EndSequence(q, TweenOutcome::Cancelled);
            return;
        }
        q.started = true;
        while (q.cursor < q.items.size()) {
            // The cursor moves on before the item runs. If a callback completes the same sequence
            // again, the inner call takes the remaining items and finishes, and this loop then
            // stops at the Alive check.
            SequenceItem& item = q.items[q.cursor++];
            if (item.kind == SequenceItem::Kind::Callback) {
                std::function<void()> callback = std::move(item.callback);
                item.callback = nullptr;
                if (withCallbacks && callback) callback();
            } else if (item.kind == SequenceItem::Kind::Tween) {
                JumpToEnd(item.tweenIndex, item.tweenId, withCallbacks);
            }
            // Intervals match neither branch and are passed over without waiting.
            if (!q.Alive(id)) return;
            if (SequenceLost(q)) {
                EndSequence(q, TweenOutcome::Cancelled);
                return;
            }
        }
        FinishSequence(index, id, withCallbacks);
    });
}

template <class F>
int TweenRunner::ForEachTweenOf(const Object& target, F&& act) {
    int n = 0;
    // Only tweens that exist now: a completion callback may start new ones on the same target.
    // Tweens inside a sequence belong to it and are left alone.
    const std::size_t count = order_.size();
    // By index and with a copied entry, because a callback run by act may add to order_ and move
    // its storage.
    for (std::size_t i = 0; i < count; ++i) {
        const Entry e = order_[i];
        if (e.sequence) continue;
        TweenSlot& s = tweens_[e.index];
        if (!s.Alive(e.id) || s.sequenceId || s.target != &target) continue;
        act(e.index, e.id);
        ++n;
    }
    return n;
}

int TweenRunner::KillTarget(const Object& target, bool complete) {
    return ForEachTweenOf(target, [&](std::uint32_t index, std::uint64_t id) { KillTween(index, id, complete); });
}

int TweenRunner::CompleteTarget(const Object& target, bool withCallbacks) {
    return ForEachTweenOf(target,
                          [&](std::uint32_t index, std::uint64_t id) { CompleteTween(index, id, withCallbacks); });
}

void TweenRunner::KillAll() {
    // Ending runs no callbacks, so order_ cannot change under this loop. Nested tweens are left
    // out because EndSequence cancels them.
    for (const Entry& e : order_) {
        if (e.sequence) {
            if (SequenceSlot* q = FindSequence(e.index, e.id)) EndSequence(*q, TweenOutcome::Cancelled);
        } else if (TweenSlot* s = FindTween(e.index, e.id); s && !s->sequenceId) {
            EndTween(*s, TweenOutcome::Cancelled);
        }
    }
}

bool TweenRunner::Append(std::uint32_t sequence, std::uint64_t sequenceId, std::uint32_t tween,
                         std::uint64_t tweenId) {
    TweenSlot* s = FindTween(tween, tweenId);
    // A tween may have only one sequence; this is what lets Compact release its slot exactly once,
    // together with that sequence.
    if (!FindSequence(sequence, sequenceId) || !s || s->sequenceId) return false;
    s->sequenceId = sequenceId;
    s->sequenceIndex = sequence;
    // The tween's entry stays in order_ until the next Compact; until then Update skips it because
    // sequenceId is set.
    s->started = s->playing = false;  // starts afresh when its turn comes
    SequenceItem item;
    item.kind = SequenceItem::Kind::Tween;
    item.tweenIndex = tween;
    item.tweenId = tweenId;
    sequences_[sequence].items.push_back(std::move(item));
    return true;
}

bool TweenRunner::AppendItem(std::uint32_t sequence, std::uint64_t sequenceId, SequenceItem item) {
    SequenceSlot* q = FindSequence(sequence, sequenceId);
    if (!q) return false;
    q->items.push_back(std::move(item));
    return true;
}

bool TweenRunner::AddWaiter(bool sequence, std::uint32_t index, std::uint64_t id, TweenAwaiter* waiter) {
    if (sequence) {
        SequenceSlot* q = FindSequence(index, id);
        if (!q) return false;
        q->waiters.push_back(waiter);
    } else {
        TweenSlot* s = FindTween(index, id);
        if (!s) return false;
        s->waiters.push_back(waiter);
    }
    return true;
}

void TweenRunner::DropWaiter(bool sequence, std::uint32_t index, std::uint64_t id, TweenAwaiter* waiter) {
    // Compares the id alone, not Alive: while its completion callbacks run, a slot has ended but
    // still lists its waiters.
    if (sequence) {
        if (index < sequences_.size() && sequences_[index].id == id) std::erase(sequences_[index].waiters, waiter);
    } else if (index < tweens_.size() && tweens_[index].id == id) {
        std::erase(tweens_[index].waiters, waiter);
    }
    // The awaiter may already be queued for resumption. Its entry is blanked, not erased, because
    // ResumeWaiters may be walking the list by index.
    for (PendingResume& p : pending_)
        if (p.waiter == waiter) p.waiter = nullptr;
}

void TweenRunner::Fail(bool sequence, std::uint32_t index, std::uint64_t id, std::exception_ptr failure) {
    bool awaited = false;
    if (sequence) {
        SequenceSlot& q = sequences_[index];
        if (q.id == id) {
            // Read before the delivery, which empties the list. A failure someone awaits is
            // rethrown to them; it is logged only when nobody does.
            awaited = !q.waiters.empty();
            // A callback run by a finish throws when the state is already Ended, so only the
            // waiters are left to deal with.
            if (q.state == SlotState::Active)
                EndSequence(q, TweenOutcome::Failed, failure);
            else
                Deliver(q.waiters, TweenOutcome::Failed, failure);
        }
    } else {
        TweenSlot& s = tweens_[index];
        if (s.id == id) {
            awaited = !s.waiters.empty();
            if (s.state == SlotState::Active)
                EndTween(s, TweenOutcome::Failed, failure);
            else
                Deliver(s.waiters, TweenOutcome::Failed, failure);
        }
    }
    if (!awaited) LogFailure(failure);
}

void TweenRunner::Update() {
    const std::size_t count = order_.size();  // ones made during this phase start next frame
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, since a callback may make a tween and so grow order_ during the step.
        const Entry e = order_[i];
        if (e.sequence) {
            SequenceSlot& q = sequences_[e.index];
            if (!q.Alive(e.id)) continue;
            const double t = Now(UpdateClock::Game) - q.startGame;
            Guarded(true, e.index, e.id, [&] { StepSequence(e.index, e.id, t); });
        } else {
            TweenSlot& s = tweens_[e.index];
            if (!s.Alive(e.id) || s.sequenceId) continue;
            const double t = Now(s.clock) - (s.clock == UpdateClock::Real ? s.startReal : s.startGame);
            Guarded(false, e.index, e.id, [&] { Advance(e.index, e.id, t); });
        }
    }
    // Slots are freed before the waiters run, so a resumed task can take them for new tweens at
    // once. The queued entries carry their own outcome and need no slot.
    Compact();
    ResumeWaiters();
}

void TweenRunner::Compact() {
    std::erase_if(order_, [this](const Entry& e) {
        if (e.sequence) {
            SequenceSlot& q = sequences_[e.index];
            if (q.id != e.id) return true;
            if (q.state != SlotState::Ended) return false;
            releaseSequences_.push_back(e.index);
            return true;
        }
        TweenSlot& s = tweens_[e.index];
        if (s.id != e.id) return true;
        // Only the entry goes; the slot is still in use and is released with its sequence.
        if (s.sequenceId) return true;  // driven by its sequence from now on
        if (s.state != SlotState::Ended) return false;
        releaseTweens_.push_back(e.index);
        return true;
    });
    // Released after the sweep: dropping a callback may run destructors that touch the pools.
    for (std::uint32_t index : releaseSequences_) {
        SequenceSlot& q = sequences_[index];
        for (const SequenceItem& item : q.items) {
            // The id check skips a slot that no longer holds this item's tween, so another tween's
            // slot is not released.
            if (item.kind != SequenceItem::Kind::Tween || tweens_[item.tweenIndex].id != item.tweenId)
                continue;
            tweens_[item.tweenIndex].Release();
            freeTweens_.push_back(item.tweenIndex);
        }
        q.Release();
        freeSequences_.push_back(index);
    }
    for (std::uint32_t index : releaseTweens_) {
        tweens_[index].Release();
        freeTweens_.push_back(index);
    }
    releaseSequences_.clear();
    releaseTweens_.clear();
}

void TweenRunner::ResumeWaiters() {
    // Keeps a nested call from walking and clearing the list while the outer pass is still using
    // it.
    if (resuming_) return;
    resuming_ = true;
    // A resumed flow may end more tweens; their waiters go on in this same pass.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // Taken out of the list first, as resuming may add entries and move the storage.
        PendingResume p = std::move(pending_[i]);
        if (!p.waiter) continue;  // its frame went away meanwhile
        p.waiter->Resolve(p.outcome, std::move(p.failure));
        // Must be the last use of the waiter: the task may run on past its co_await, which
        // destroys the awaiter.
        p.waiter->Resume();
    }
    pending_.clear();
    resuming_ = false;
}

}  // namespace engine
