#pragma once
// A handle to a sequence: a timeline of tweens, callbacks and pauses, each item starting when the
// one before it ends. Sequences run on game time and are timed, as tweens are, from the frame they
// were made in. A tween appended to a sequence is driven by it: its own clock is ignored, it
// reads its start value when its turn comes, and Kill/Complete on its handle do nothing.
//   auto s = Tweens::CreateSequence()
//                .Append(Tweens::Move(t, goal, 2.0f).SetEase(Ease::InQuint))
//                .Append(Tweens::Scale(t, 50.0f, 1.0f));
//   co_await s.AwaitCompletion();
#include <cstdint>
#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenAwaiter.h"

namespace engine {

class Sequence {
public:
    Sequence() = default;  // empty: behaves as an ended sequence

    // An active tween not yet in a sequence; anything else is ignored.
    Sequence Append(const Tween& tween) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence AppendInterval(float seconds) const;
    // Once, after the last item has ended.
    Sequence OnComplete(std::function<void()> callback) const;

    // Ends it and its tweens where they stand; with complete, as Complete() does.
    void Kill(bool complete = false) const;
    // Runs every remaining item to its end in order (callbacks only when withCallbacks), then ends.
    void Complete(bool withCallbacks = true) const;

    bool IsActive() const;
    bool IsPlaying() const;  // active and updated at least once
    TweenAwaiter AwaitCompletion() const { return {true, index_, id_}; }

    bool operator==(const Sequence&) const = default;

private:
    friend class Tweens;
    Sequence(std::uint32_t index, std::uint64_t id) : index_(index), id_(id) {}
    std::uint32_t index_ = 0;
    std::uint64_t id_ = 0;
};

}  // namespace engine
