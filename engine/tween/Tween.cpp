/*
 * Turns calls on a tween handle into changes of its pooled slot, or into kill and complete
 * requests to the runner. The slot is looked up anew on every call, so an ended tween or an absent
 * engine makes the call do nothing.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {

TweenSlot* Slot(std::uint32_t index, std::uint64_t id) {
    TweenRunner* runner = TweenRunner::Find();
    return runner ? runner->FindTween(index, id) : nullptr;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (TweenSlot* s = Slot(index_, id_)) s->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (TweenSlot* s = Slot(index_, id_)) {
        // Stored as -1 or at least 1: -5 becomes -1, 0 becomes 1, 3 stays 3. The runner ends a
        // tween by time only when loops is above 0, so -1 runs on.
        s->loops = count < 0 ? -1 : std::max(count, 1);
        s->loopType = type;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenSlot* s = Slot(index_, id_)) {
        s->delay = std::max(0.0f, seconds);
        if (s->delay > 0 && !s->playing) s->started = false;  // read the start when the delay is over
    }
    return *this;
}

Tween Tween::SetUpdate(UpdateClock clock) const {
    if (TweenSlot* s = Slot(index_, id_)) s->clock = clock;
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (TweenSlot* s = Slot(index_, id_)) {
        s->relative = relative;
        // The end can count only from a start value already read, so it is worked out again only
        // for a started tween.
        if (s->started) s->ResolveEnd();
    }
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (TweenSlot* s = Slot(index_, id_)) s->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenSlot* s = Slot(index_, id_)) s->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) const {
    if (TweenRunner* runner = TweenRunner::Find()) runner->KillTween(index_, id_, complete);
}

void Tween::Complete(bool withCallbacks) const {
    if (TweenRunner* runner = TweenRunner::Find()) runner->CompleteTween(index_, id_, withCallbacks);
}

bool Tween::IsActive() const {
    return Slot(index_, id_) != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenSlot* s = Slot(index_, id_);
    return s && s->playing;
}

}  // namespace engine
