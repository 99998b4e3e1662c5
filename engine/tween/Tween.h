#pragma once
// A handle to a running tween: cheap to copy, and safe to use after the tween has ended (every
// call then does nothing and the queries answer false). Setters return the handle for chaining:
//   Tweens::Scale(t, 0.0f, 0.45f).SetEase(Ease::InQuint).OnComplete([] { ... });
// Settings apply from the tween's next update; set them right after making it. A handle belongs to
// the engine that made it.
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenAwaiter.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class Tween {
public:
    Tween() = default;  // empty: behaves as an ended tween

    Tween SetEase(Ease ease) const;
    // count repetitions (0 and 1: once; -1: endless), each restarting or reversing.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Seconds of its clock before it starts; the start value is then read when the delay is over.
    Tween SetDelay(float seconds) const;
    Tween SetUpdate(UpdateClock clock) const;
    // The end value counts from the start value (start + end).
    Tween SetRelative(bool relative = true) const;
    // After every update that wrote a value, the last one included.
    Tween OnUpdate(std::function<void()> callback) const;
    // Once, after the final value is written (not when killed, nor when its target is destroyed).
    Tween OnComplete(std::function<void()> callback) const;

    // Ends it where it stands; with complete, as Complete() does. Awaiters of a tween killed
    // without completing get OperationCanceled. A tween inside a sequence is left to its sequence.
    void Kill(bool complete = false) const;
    // Jumps to the end value (after all repetitions; an endless tween to its end value) and ends it,
    // with or without its update and completion callbacks.
    void Complete(bool withCallbacks = true) const;

    bool IsActive() const;   // not ended
    bool IsPlaying() const;  // active, past its delay and writing values
    TweenAwaiter AwaitCompletion() const { return {false, index_, id_}; }

    bool operator==(const Tween&) const = default;

private:
    friend class Tweens;
    friend class Sequence;
    Tween(std::uint32_t index, std::uint64_t id) : index_(index), id_(id) {}
    std::uint32_t index_ = 0;
    std::uint64_t id_ = 0;
};

}  // namespace engine
