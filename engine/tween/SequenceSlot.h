#pragma once
// One pooled sequence: a timeline of tweens, callbacks and pauses, each starting when the one
// before it ends. Engine-internal; game code holds a Sequence handle instead.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenSlot.h"

namespace engine {

struct SequenceItem {
    enum class Kind : std::uint8_t { Tween, Callback, Interval };
    Kind kind = Kind::Tween;
    std::uint32_t tweenIndex = 0;
    std::uint64_t tweenId = 0;
    double interval = 0;
    std::function<void()> callback;
};

struct SequenceSlot {
    std::uint64_t id = 0;
    SlotState state = SlotState::Free;
    std::shared_ptr<ObjectLife> ownerLife;  // the sequence is killed once this is cleared
    double startGame = 0;    // game time in the frame the sequence was made
    bool started = false;    // had its first update
    std::size_t cursor = 0;  // the item running now
    double cursorStart = 0;  // sequence time at which that item began
    std::vector<SequenceItem> items;
    std::function<void()> onComplete;
    std::vector<TweenAwaiter*> waiters;

    bool Alive(std::uint64_t handleId) const { return id == handleId && state == SlotState::Active; }
    // Back to a free slot; keeps the lists' capacity.
    void Release() {
        id = 0;
        state = SlotState::Free;
        ownerLife.reset();
        startGame = 0;
        started = false;
        cursor = 0;
        cursorStart = 0;
        items.clear();
        onComplete = nullptr;
        waiters.clear();
    }
};

}  // namespace engine
