#pragma once
// The engine service that owns the tween and sequence pools and advances them once per frame, in
// the Tweens phase (after routines and task delays). Tweens and sequences update in the order they
// were made, so of two tweens on one property the later one has the last word each frame.
// Game code goes through Tweens, Tween and Sequence; this is their engine-side half.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/SequenceSlot.h"
#include "engine/tween/TweenAwaiter.h"
#include "engine/tween/TweenSlot.h"

namespace engine {

class TweenRunner final : public EngineService {
public:
    explicit TweenRunner(Engine& engine);
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The current engine's runner, created on first use; Find does not create it.
    static TweenRunner& Get();
    static TweenRunner* Find();

    // Pre-sizes the pools; more tweens than this still work, the pools grow.
    void Reserve(int tweens, int sequences);
    std::size_t TweenPoolSize() const { return tweens_.size(); }
    std::size_t SequencePoolSize() const { return sequences_.size(); }
    // Tweens and sequences that have not ended, nested tweens included.
    std::size_t ActiveCount() const;

    // A fresh active slot, timed from this frame, first updated in the next Tweens phase.
    TweenSlot& NewTween(const Object* target, std::uint32_t& index, std::uint64_t& id);
    SequenceSlot& NewSequence(const Object* owner, std::uint32_t& index, std::uint64_t& id);
    // The slot of a live handle; null once it ended.
    TweenSlot* FindTween(std::uint32_t index, std::uint64_t id);
    SequenceSlot* FindSequence(std::uint32_t index, std::uint64_t id);

    void KillTween(std::uint32_t index, std::uint64_t id, bool complete);
    void CompleteTween(std::uint32_t index, std::uint64_t id, bool withCallbacks);
    void KillSequence(std::uint32_t index, std::uint64_t id, bool complete);
    void CompleteSequence(std::uint32_t index, std::uint64_t id, bool withCallbacks);
    int KillTarget(const Object& target, bool complete);
    int CompleteTarget(const Object& target, bool withCallbacks);
    void KillAll();

    // A tween handed to a sequence is driven by it from then on.
    bool Append(std::uint32_t sequence, std::uint64_t sequenceId, std::uint32_t tween, std::uint64_t tweenId);
    bool AppendItem(std::uint32_t sequence, std::uint64_t sequenceId, SequenceItem item);

    bool AddWaiter(bool sequence, std::uint32_t index, std::uint64_t id, TweenAwaiter* waiter);
    // A waiter whose frame is going away: it is neither resolved nor resumed.
    void DropWaiter(bool sequence, std::uint32_t index, std::uint64_t id, TweenAwaiter* waiter);

    // The Tweens phase.
    void Update();

private:
    // Acts on each free-standing live tween of the target; returns how many.
    template <class F>
    int ForEachTweenOf(const Object& target, F&& act);
    struct Entry {
        bool sequence;
        std::uint32_t index;
        std::uint64_t id;
    };
    struct PendingResume {
        TweenAwaiter* waiter;
        TweenOutcome outcome;
        std::exception_ptr failure;
    };

    double Now(UpdateClock clock) const;
    // Moves a tween to sequence-local (or own-clock) time t; true once it has ended.
    bool Advance(std::uint32_t index, std::uint64_t id, double t);
    void StepSequence(std::uint32_t index, std::uint64_t id, double t);
    // Its owner, or the target of a tween it has yet to finish, has been destroyed.
    bool SequenceLost(const SequenceSlot& q) const;
    void JumpToEnd(std::uint32_t index, std::uint64_t id, bool withCallbacks);
    void FinishTween(std::uint32_t index, std::uint64_t id, bool withCallbacks);
    void FinishSequence(std::uint32_t index, std::uint64_t id, bool withCallbacks);
    void EndTween(TweenSlot& slot, TweenOutcome outcome, std::exception_ptr failure = nullptr);
    void EndSequence(SequenceSlot& slot, TweenOutcome outcome, std::exception_ptr failure = nullptr);
    void CallUpdateCallback(TweenSlot& slot);
    // A callback threw: its free-standing tween or its sequence ends, and the failure goes to
    // whoever awaits that; with nobody awaiting it is logged.
    void Fail(bool sequence, std::uint32_t index, std::uint64_t id, std::exception_ptr failure);
    template <class F>
    void Guarded(bool sequence, std::uint32_t index, std::uint64_t id, F&& work);
    void Deliver(std::vector<TweenAwaiter*>& waiters, TweenOutcome outcome,
                 const std::exception_ptr& failure);
    void Compact();
    void ResumeWaiters();

    Engine& engine_;
    int hookId_ = 0;
    // Deques: slots keep their address while callbacks make new tweens.
    std::deque<TweenSlot> tweens_;
    std::deque<SequenceSlot> sequences_;
    std::vector<std::uint32_t> freeTweens_, freeSequences_;
    std::vector<Entry> order_;  // free-standing tweens and sequences, in the order they were made
    std::vector<PendingResume> pending_;
    std::vector<std::uint32_t> releaseTweens_, releaseSequences_;
    std::uint64_t nextId_ = 1;
    bool resuming_ = false;
};

}  // namespace engine
