/*
 * Builds tweens and sequences by filling pooled slots from the runner and returning handles made
 * of an index and an id. Each tween factory takes a slot, sets its fields and passes it to Started
 * last, because that captures the start value using those fields. The Transform shortcuts differ
 * only in the channel, dimensions and shape they pass on. Calls that make something or reserve
 * space create the runner if needed, while killing and completing only look for an existing one.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {

// Fills index and id for the caller's handle. A negative duration becomes 0, for which Progress
// reports 1 at once.
TweenSlot& NewSlot(const Object* target, float duration, std::uint32_t& index, std::uint64_t& id) {
    TweenSlot& s = TweenRunner::Get().NewTween(target, index, id);
    s.duration = std::max(0.0f, duration);
    return s;
}

// The start value is read at once, so a tween started right after its value was set starts there.
Tween Started(TweenSlot& s, Tween handle) {
    try {
        s.Begin();
    } catch (...) {
        // The caller never receives a handle in this case, so the slot is marked here before the
        // exception travels on.
        s.state = SlotState::Ended;  // a getter that throws leaves no half-made tween behind
        throw;
    }
    return handle;
}

// Channel 0 is used for x, y and z alike; the TransformChannel decides which axis it reaches.
TweenChannels Axis(float x) {
    return TweenValueTraits<float>::Pack(x);
}
TweenChannels Vec(Vector3 v) {
    return TweenValueTraits<Vector3>::Pack(v);
}

}  // namespace

Tween Tweens::Make(const Object* target, int dims, TweenChannels end, float duration,
                   std::function<void(TweenChannels&)> read,
                   std::function<void(const TweenChannels&)> write) {
    std::uint32_t index;
    std::uint64_t id;
    TweenSlot& s = NewSlot(target, duration, index, id);
    s.dims = dims;
    // The requested value goes into given, not end, since the real end may depend on the start
    // that Begin reads.
    s.given = end;
    s.read = std::move(read);
    s.write = std::move(write);
    return Started(s, Tween(index, id));
}

Tween Tweens::MakeValueChannels(const Object* target, double from, double to, float duration,
                                std::function<void(const TweenChannels&)> write) {
    std::uint32_t index;
    std::uint64_t id;
    TweenSlot& s = NewSlot(target, duration, index, id);
    // Keeps Begin from calling read, which is left empty here. The start must therefore be stored
    // before Started runs, and dims stays at its default of 1.
    s.fixedStart = true;
    s.start.v[0] = from;
    s.given.v[0] = to;
    s.write = std::move(write);
    return Started(s, Tween(index, id));
}

Tween Tweens::MakeTransform(Transform& t, TransformChannel channel, int dims, TweenChannels end,
                            float duration, TweenShape shape, RotationMode mode, int vibrato,
                            float elasticity) {
    std::uint32_t index;
    std::uint64_t id;
    TweenSlot& s = NewSlot(&t, duration, index, id);
    // The transform is also the target, so the destroyed-target check covers this raw pointer as
    // well.
    s.transform = &t;
    s.channel = channel;
    // Has to suit the channel: 3 for whole vectors, 1 for an axis. With 1 on a vector channel, y
    // and z would be written as 0.
    s.dims = dims;
    s.given = end;
    s.shape = shape;
    s.rotation = mode;
    // With 0 swings the sine is 0 throughout, so a punch holds its start value.
    s.vibrato = std::max(0, vibrato);
    s.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return Started(s, Tween(index, id));
}

Tween Tweens::Move(Transform& t, Vector3 end, float d) {
    return MakeTransform(t, TransformChannel::Position, 3, Vec(end), d, TweenShape::Lerp);
}
Tween Tweens::MoveX(Transform& t, float end, float d) {
    return MakeTransform(t, TransformChannel::PositionX, 1, Axis(end), d, TweenShape::Lerp);
}
Tween Tweens::MoveY(Transform& t, float end, float d) {
    return MakeTransform(t, TransformChannel::PositionY, 1, Axis(end), d, TweenShape::Lerp);
}
Tween Tweens::MoveZ(Transform& t, float end, float d) {
    return MakeTransform(t, TransformChannel::PositionZ, 1, Axis(end), d, TweenShape::Lerp);
}
Tween Tweens::MoveLocal(Transform& t, Vector3 end, float d) {
    return MakeTransform(t, TransformChannel::LocalPosition, 3, Vec(end), d, TweenShape::Lerp);
}
Tween Tweens::MoveLocalX(Transform& t, float end, float d) {
    return MakeTransform(t, TransformChannel::LocalPositionX, 1, Axis(end), d, TweenShape::Lerp);
}
Tween Tweens::MoveLocalY(Transform& t, float end, float d) {
    return MakeTransform(t, TransformChannel::LocalPositionY, 1, Axis(end), d, TweenShape::Lerp);
}
Tween Tweens::MoveLocalZ(Transform& t, float end, float d) {
    return MakeTransform(t, TransformChannel::LocalPositionZ, 1, Axis(end), d, TweenShape::Lerp);
}
Tween Tweens::Scale(Transform& t, Vector3 end, float d) {
    return MakeTransform(t, TransformChannel::LocalScale, 3, Vec(end), d, TweenShape::Lerp);
}
// Each axis travels from its own start, so a scale of (1, 2, 1) sent to 2 changes x and z while y
// stays.
Tween Tweens::Scale(Transform& t, float end, float d) {
    return Scale(t, Vector3{end, end, end}, d);
}

// The Rotation shape is what makes mode count; as a Lerp the angles would go straight to the given
// numbers.
Tween Tweens::RotateLocal(Transform& t, Vector3 endEuler, float d, RotationMode mode) {
    return MakeTransform(t, TransformChannel::LocalEuler, 3, Vec(endEuler), d, TweenShape::Rotation, mode);
}

// Strength is added to the starting scale: 0.5 on a scale of 1 at an offset of 0.9 gives 1.45. The
// rotation mode only fills its parameter slot and has no effect on a punch.
Tween Tweens::PunchScale(Transform& t, Vector3 strength, float d, int vibrato, float elasticity) {
    return MakeTransform(t, TransformChannel::LocalScale, 3, Vec(strength), d, TweenShape::Punch,
                         RotationMode::Shortest, vibrato, elasticity);
}

Sequence Tweens::CreateSequence() { return MakeSequence(nullptr); }

Sequence Tweens::CreateSequence(const Object& owner) { return MakeSequence(&owner); }

Sequence Tweens::MakeSequence(const Object* owner) {
    std::uint32_t index;
    std::uint64_t id;
    // The returned slot needs no further setup here; the handle is built from the index and id
    // this call fills in.
    TweenRunner::Get().NewSequence(owner, index, id);
    return Sequence(index, id);
}

int Tweens::Kill(const Object& target, bool complete) {
    // Without a runner there are no tweens to reach, so the answer is 0 and none is created just
    // to find that out.
    TweenRunner* runner = TweenRunner::Find();
    return runner ? runner->KillTarget(target, complete) : 0;
}

int Tweens::Complete(const Object& target, bool withCallbacks) {
    TweenRunner* runner = TweenRunner::Find();
    return runner ? runner->CompleteTarget(target, withCallbacks) : 0;
}

void Tweens::KillAll() {
    if (TweenRunner* runner = TweenRunner::Find()) runner->KillAll();
}

void Tweens::SetCapacity(int tweens, int sequences) {
    // Uses Get rather than Find because the pools live in the runner, which must exist before they
    // can be sized.
    TweenRunner::Get().Reserve(tweens, sequences);
}

}  // namespace engine
