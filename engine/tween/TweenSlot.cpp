/*
 * Turns a tween's local time into progress and moves values between the slot's channels and its
 * property, which is either a Transform channel or a read/write function pair. Begin captures the
 * start and then resolves the end from it, so it has to run before Apply. Progress and
 * FinalProgress give a linear position, while Apply expects an eased one and writes the resulting
 * value. Release restores the defaults so that a pooled slot can serve another tween.
 */
#include "engine/tween/TweenSlot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr double kTimeTolerance = 1e-6;  // as the routine waits: 0.1 + 0.1 + ... lands on time

// Signed turn between two angles in degrees, within (-180, 180]. From 350 to 10, fmod gives -340
// and adding 360 makes it 20; an exact half turn comes out as +180 in both directions.
double DeltaAngle(double from, double to) {
    double d = std::fmod(to - from, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

// A damped wave that is 0 at both ends: `vibrato` swings over the tween, the ones against the
// punch scaled by elasticity (0: never swings back past the start, 1: swings back as far).
double PunchOffset(double p, int vibrato, double elasticity) {
    if (p <= 0.0 || p >= 1.0) return 0.0;
    double wave = std::sin(2.0 * std::numbers::pi * vibrato * p);
    // With vibrato 10 and elasticity 0.5, p = 0.075 gives a sine of -1, scaled to -0.5 here and
    // damped by 0.925 to about -0.46.
    if (wave < 0.0) wave *= elasticity;
    return wave * (1.0 - p);
}

Vector3 V3(const TweenChannels& c) {
    return {static_cast<float>(c.v[0]), static_cast<float>(c.v[1]), static_cast<float>(c.v[2])};
}

void ReadTransform(const Transform& t, TransformChannel channel, TweenChannels& c) {
    switch (channel) {
        case TransformChannel::Position:
            c = TweenValueTraits<Vector3>::Pack(t.Position());
            break;
        case TransformChannel::PositionX:
            c.v[0] = t.Position().x;
            break;
        case TransformChannel::PositionY:
            c.v[0] = t.Position().y;
            break;
        case TransformChannel::PositionZ:
            c.v[0] = t.Position().z;
            break;
        case TransformChannel::LocalPosition:
            c = TweenValueTraits<Vector3>::Pack(t.LocalPosition());
            break;
        case TransformChannel::LocalPositionX:
            c.v[0] = t.LocalPosition().x;
            break;
        case TransformChannel::LocalPositionY:
            c.v[0] = t.LocalPosition().y;
            break;
        case TransformChannel::LocalPositionZ:
            c.v[0] = t.LocalPosition().z;
            break;
        case TransformChannel::LocalScale:
            c = TweenValueTraits<Vector3>::Pack(t.LocalScale());
            break;
        case TransformChannel::LocalEuler:
            c = TweenValueTraits<Vector3>::Pack(t.LocalEulerAngles());
            break;
        case TransformChannel::None:
            break;
    }
}

// Single-axis channels read the other axes afresh, so tweens of x and y on one object combine.
void WriteTransform(Transform& t, TransformChannel channel, const TweenChannels& c) {
    // A single-axis tween carries its number in channel 0 whichever axis it drives, so this is
    // also the value for y and z below.
    const float x = static_cast<float>(c.v[0]);
    switch (channel) {
        case TransformChannel::Position:
            t.SetPosition(V3(c));
            break;
        case TransformChannel::PositionX: {
            Vector3 p = t.Position();
            p.x = x;
            t.SetPosition(p);
            break;
        }
        case TransformChannel::PositionY: {
            Vector3 p = t.Position();
            p.y = x;
            t.SetPosition(p);
            break;
        }
        case TransformChannel::PositionZ: {
            Vector3 p = t.Position();
            p.z = x;
            t.SetPosition(p);
            break;
        }
        case TransformChannel::LocalPosition:
            t.SetLocalPosition(V3(c));
            break;
        case TransformChannel::LocalPositionX: {
            Vector3 p = t.LocalPosition();
            p.x = x;
            t.SetLocalPosition(p);
            break;
        }
        case TransformChannel::LocalPositionY: {
            Vector3 p = t.LocalPosition();
            p.y = x;
            t.SetLocalPosition(p);
            break;
        }
        case TransformChannel::LocalPositionZ: {
            Vector3 p = t.LocalPosition();
            p.z = x;
            t.SetLocalPosition(p);
            break;
        }
        case TransformChannel::LocalScale:
            t.SetLocalScale(V3(c));
            break;
        case TransformChannel::LocalEuler:
            t.SetLocalEulerAngles(V3(c));
            break;
        case TransformChannel::None:
            break;
    }
}

}  // namespace

double TweenSlot::Span() const {
    // Tested before the sum, where a negative count would subtract time. A delay of 0.5 and three
    // loops of 1 s span 3.5 s.
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

// With duration 0.5 and local 0.6, one repetition is over and 0.1 s lies within the next, so p is
// 0.2, or 0.8 under Yoyo. At exactly one duration a Restart tween has wrapped to 0, which is why
// the closing value needs FinalProgress.
double TweenSlot::Progress(double local) const {
    if (duration <= 0.0) return 1.0;
    const double repetition = std::floor((local + kTimeTolerance) / duration);
    // Just before a boundary the tolerance already counts the next repetition, leaving a tiny
    // negative remainder that max lifts to 0.
    const double within = std::max(0.0, local - repetition * duration);
    double p = std::min(1.0, within / duration);
    if (loopType == LoopType::Yoyo && std::fmod(repetition, 2.0) == 1.0) p = 1.0 - p;
    return p;
}

double TweenSlot::FinalProgress() const {
    if (loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0) return 0.0;
    return 1.0;
}

void TweenSlot::Begin() {
    if (!fixedStart) {
        if (channel != TransformChannel::None)
            ReadTransform(*transform, channel, start);
        else
            read(start);
    }
    // Reached only if the read did not throw, so a failed getter leaves the slot unstarted.
    started = true;
    ResolveEnd();
}

// Needs start to be captured. From 350 to a given 10, Shortest yields 370, so the interpolation
// turns 20 degrees forward instead of 340 back. Relative is tested first, so a relative rotation
// of 270 keeps its full 270. Changing these options later has no effect on end until this runs
// again.
void TweenSlot::ResolveEnd() {
    for (int i = 0; i < dims; ++i) {
        if (relative)
            end.v[i] = start.v[i] + given.v[i];
        else if (shape == TweenShape::Rotation && rotation == RotationMode::Shortest)
            end.v[i] = start.v[i] + DeltaAngle(start.v[i], given.v[i]);
        else
            end.v[i] = given.v[i];
    }
}

void TweenSlot::Apply(double e) {
    TweenChannels c;
    if (shape == TweenShape::Punch) {
        // A punch takes given as its strength around start and ignores end; at progress 0 and 1
        // the offset is 0, which restores the start value.
        const double offset = PunchOffset(e, vibrato, elasticity);
        for (int i = 0; i < dims; ++i) c.v[i] = start.v[i] + given.v[i] * offset;
    } else if (e >= 1.0) {
        c = end;  // exactly the end value, with no rounding of start + (end - start)
    } else {
        for (int i = 0; i < dims; ++i) c.v[i] = start.v[i] + (end.v[i] - start.v[i]) * e;
    }
    if (channel != TransformChannel::None)
        WriteTransform(*transform, channel, c);
    else
        write(c);
}

// These values mirror the member initializers in the struct: a new field needs resetting here too,
// or it carries over into the next tween. Zeroing the id makes old handles fail Alive, and
// clearing the functions destroys whatever they captured.
void TweenSlot::Release() {
    id = 0;
    state = SlotState::Free;
    sequenceId = 0;
    sequenceIndex = 0;
    target = nullptr;
    targetLife.reset();
    clock = UpdateClock::Game;
    duration = delay = 0;
    loops = 1;
    loopType = LoopType::Restart;
    ease = Easing::Default;
    relative = started = playing = false;
    shape = TweenShape::Lerp;
    rotation = RotationMode::Shortest;
    vibrato = 10;
    elasticity = 1;
    dims = 1;
    channel = TransformChannel::None;
    transform = nullptr;
    fixedStart = false;
    given = start = end = {};
    read = nullptr;
    write = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    waiters.clear();
}

}  // namespace engine
