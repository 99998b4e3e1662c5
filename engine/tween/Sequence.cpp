/*
 * Forwards calls on a sequence handle to the current engine's runner, which holds the timeline
 * itself; the handle is only an index and an id. Without a current engine, or once the sequence
 * has ended, the calls do nothing and the queries answer false.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/TweenRunner.h"

namespace engine {

Sequence Sequence::Append(const Tween& tween) const {
    // The runner refuses an ended sequence, an ended tween and a tween that already has a
    // sequence. The refusal is not reported here, and the chain goes on.
    if (TweenRunner* runner = TweenRunner::Find()) runner->Append(index_, id_, tween.index_, tween.id_);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (TweenRunner* runner = TweenRunner::Find()) {
        SequenceItem item;
        item.kind = SequenceItem::Kind::Callback;
        item.callback = std::move(callback);
        runner->AppendItem(index_, id_, std::move(item));
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenRunner* runner = TweenRunner::Find()) {
        SequenceItem item;
        item.kind = SequenceItem::Kind::Interval;
        // A negative pause becomes 0, as it would otherwise move the start of the next item back
        // in time.
        item.interval = std::max(0.0f, seconds);
        runner->AppendItem(index_, id_, std::move(item));
    }
    return *this;
}

Sequence Sequence::OnComplete(std::function<void()> callback) const {
    TweenRunner* runner = TweenRunner::Find();
    if (SequenceSlot* q = runner ? runner->FindSequence(index_, id_) : nullptr)
        q->onComplete = std::move(callback);
    return *this;
}

void Sequence::Kill(bool complete) const {
    if (TweenRunner* runner = TweenRunner::Find()) runner->KillSequence(index_, id_, complete);
}

void Sequence::Complete(bool withCallbacks) const {
    if (TweenRunner* runner = TweenRunner::Find()) runner->CompleteSequence(index_, id_, withCallbacks);
}

bool Sequence::IsActive() const {
    TweenRunner* runner = TweenRunner::Find();
    return runner && runner->FindSequence(index_, id_);
}

bool Sequence::IsPlaying() const {
    TweenRunner* runner = TweenRunner::Find();
    const SequenceSlot* q = runner ? runner->FindSequence(index_, id_) : nullptr;
    return q && q->started;
}

}  // namespace engine
