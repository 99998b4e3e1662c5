#pragma once
// Making and controlling tweens. A tween moves a value from where it is when the tween is made (or
// when its delay is over, or when its turn in a sequence comes) to an end value over a duration, on
// game time with the OutQuad ease unless told otherwise (see Tween).
// A tween made during a frame is timed from that frame: one of 0.45 s made in frame N writes its
// end value in the frame at which 0.45 s of its clock have passed since frame N.
//
// Every tween may be bound to a target object: Kill/Complete(target) reach all of a target's
// tweens, and a tween whose target has been destroyed ends killed (no more writes, no callbacks).
//   Tweens::To(group, [&] { return group.alpha; }, [&](float a) { group.alpha = a; }, 1.0f, 0.3f)
//       .SetUpdate(UpdateClock::Real);
#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenValueTraits.h"

namespace engine {

class Transform;
enum class TransformChannel : std::uint8_t;
enum class TweenShape : std::uint8_t;

template <class Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

class Tweens {
public:
    // Any float, double, Vector2, Vector3 or Color, read through getter and written through setter.
    template <class Getter, class Setter>
    requires TweenableValue<TweenValueOf<Getter>> && std::invocable<Setter&, TweenValueOf<Getter>>
    static Tween To(const Object& target, Getter getter, Setter setter, TweenValueOf<Getter> end,
                    float duration) {
        using T = TweenValueOf<Getter>;
        return Make(
            &target, TweenValueTraits<T>::dims, TweenValueTraits<T>::Pack(end), duration,
            [g = std::move(getter)](TweenChannels& c) mutable { c = TweenValueTraits<T>::Pack(g()); },
            [s = std::move(setter)](const TweenChannels& c) mutable { s(TweenValueTraits<T>::Unpack(c)); });
    }

    // A number from `from` to `to`, handed to onValue at every update; bound to target when given.
    template <class T>
    requires std::same_as<T, float> || std::same_as<T, double>
    static Tween Value(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> onValue) {
        return MakeValue(nullptr, from, to, duration, std::move(onValue));
    }
    template <class T>
    requires std::same_as<T, float> || std::same_as<T, double>
    static Tween Value(const Object& target, T from, T to, float duration,
                       std::type_identity_t<std::function<void(T)>> onValue) {
        return MakeValue(&target, from, to, duration, std::move(onValue));
    }

    // Transform shortcuts; the transform is the target.
    static Tween Move(Transform& t, Vector3 end, float duration);
    static Tween MoveX(Transform& t, float end, float duration);
    static Tween MoveY(Transform& t, float end, float duration);
    static Tween MoveZ(Transform& t, float end, float duration);
    static Tween MoveLocal(Transform& t, Vector3 end, float duration);
    static Tween MoveLocalX(Transform& t, float end, float duration);
    static Tween MoveLocalY(Transform& t, float end, float duration);
    static Tween MoveLocalZ(Transform& t, float end, float duration);
    static Tween Scale(Transform& t, Vector3 end, float duration);  // local scale
    static Tween Scale(Transform& t, float end, float duration);    // the same on all three axes
    // Local Euler angles in degrees, each axis the shortest way or through the whole difference.
    static Tween RotateLocal(Transform& t, Vector3 endEuler, float duration,
                             RotationMode mode = RotationMode::Shortest);
    // Shakes the local scale around its start by up to `strength`: `vibrato` swings that die away
    // over the duration, those back past the start scaled by elasticity (0..1). Ends exactly at
    // the start scale.
    static Tween PunchScale(Transform& t, Vector3 strength, float duration, int vibrato = 10,
                            float elasticity = 1.0f);

    // A sequence is killed (not completed) once a target of a tween it has yet to finish is
    // destroyed, or its owner when given: its callbacks then never run on a destroyed object.
    static Sequence CreateSequence();
    static Sequence CreateSequence(const Object& owner);

    // Every free-standing tween of target (tweens inside sequences are left to them). Kill with
    // complete and Complete jump to the end values; return how many tweens were reached.
    static int Kill(const Object& target, bool complete = false);
    static int Complete(const Object& target, bool withCallbacks = true);
    // Every tween and sequence, without completing.
    static void KillAll();

    // Pre-sizes the pools for this many tweens and sequences; past that they still grow.
    static void SetCapacity(int tweens, int sequences);

private:
    static Sequence MakeSequence(const Object* owner);
    static Tween Make(const Object* target, int dims, TweenChannels end, float duration,
                      std::function<void(TweenChannels&)> read,
                      std::function<void(const TweenChannels&)> write);
    template <class T>
    static Tween MakeValue(const Object* target, T from, T to, float duration,
                           std::function<void(T)> onValue);
    static Tween MakeValueChannels(const Object* target, double from, double to, float duration,
                                   std::function<void(const TweenChannels&)> write);
    static Tween MakeTransform(Transform& t, TransformChannel channel, int dims, TweenChannels end,
                               float duration, TweenShape shape, RotationMode mode = RotationMode::Shortest,
                               int vibrato = 0, float elasticity = 1.0f);
};

template <class T>
Tween Tweens::MakeValue(const Object* target, T from, T to, float duration, std::function<void(T)> onValue) {
    return MakeValueChannels(target, from, to, duration, [f = std::move(onValue)](const TweenChannels& c) {
        if (f) f(static_cast<T>(c.v[0]));
    });
}

}  // namespace engine
