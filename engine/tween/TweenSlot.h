#pragma once
// One pooled tween: its timing, its value channels and how it reads and writes its property.
// Engine-internal; game code holds a Tween handle instead.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenValueTraits.h"

namespace engine {

class Transform;
class TweenAwaiter;

enum class SlotState : std::uint8_t { Free, Active, Ended };

// What the channels mean: plain values, Euler angles, or a punch's strength.
enum class TweenShape : std::uint8_t { Lerp, Rotation, Punch };

// The Transform properties the shortcuts drive without a getter/setter pair.
enum class TransformChannel : std::uint8_t {
    None,
    Position,
    PositionX,
    PositionY,
    PositionZ,
    LocalPosition,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScale,
    LocalEuler,
};

struct TweenSlot {
    std::uint64_t id = 0;  // 0 while free; handles compare it
    SlotState state = SlotState::Free;
    std::uint64_t sequenceId = 0;  // the owning sequence, when nested
    std::uint32_t sequenceIndex = 0;

    const Object* target = nullptr;
    std::shared_ptr<ObjectLife> targetLife;  // the tween ends silently once this is cleared

    double startGame = 0, startReal = 0;  // each clock's value in the frame the tween was made
    UpdateClock clock = UpdateClock::Game;
    double duration = 0, delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Easing::Default;
    bool relative = false;
    bool started = false;  // start value captured: when made, after a delay, or at its turn in a sequence
    bool playing = false;

    TweenShape shape = TweenShape::Lerp;
    RotationMode rotation = RotationMode::Shortest;
    int vibrato = 10;
    double elasticity = 1;

    int dims = 1;
    TransformChannel channel = TransformChannel::None;
    Transform* transform = nullptr;
    bool fixedStart = false;  // value tweens start from a given value instead of reading one
    TweenChannels given, start, end;
    std::function<void(TweenChannels&)> read;
    std::function<void(const TweenChannels&)> write;

    std::function<void()> onUpdate, onComplete;
    std::vector<TweenAwaiter*> waiters;

    bool Alive(std::uint64_t handleId) const { return id == handleId && state == SlotState::Active; }
    bool TargetGone() const { return targetLife && !targetLife->object; }
    // Delay plus every repetition; infinite when endless.
    double Span() const;
    // Linear progress (0..1, direction of the repetition applied) at `local` seconds past the delay.
    double Progress(double local) const;
    // Progress of the value the tween ends on: 0 for an even number of yoyo repetitions, else 1.
    double FinalProgress() const;
    // Captures the start value and resolves the end value.
    void Begin();
    // The end value from the given one: relative, or the short way round for rotations.
    void ResolveEnd();
    // Writes the value at eased progress e.
    void Apply(double e);
    // Back to a free slot; keeps the waiter list's capacity.
    void Release();
};

}  // namespace engine
