/*
 * Each specialization packs one value type into the leading channels and unpacks it again, so the
 * tween arithmetic can work on plain doubles without knowing the type. Channels a type does not
 * use are packed as 0.
 */
#pragma once
// Every value a tween moves is carried as up to four doubles; this maps the value types onto them.
#include <concepts>

#include "engine/core/Math.h"

namespace engine {

// Doubles hold every float exactly, so packing loses nothing; rounding happens when a float type
// is unpacked.
struct TweenChannels {
    double v[4] = {0, 0, 0, 0};
};

template <class T>
struct TweenValueTraits;  // undefined: T cannot be tweened

template <>
struct TweenValueTraits<float> {
    // Must match the number of channels Unpack reads, because interpolation computes only the
    // first dims channels and leaves the others at 0.
    static constexpr int dims = 1;
    static TweenChannels Pack(float x) { return {{x, 0, 0, 0}}; }
    static float Unpack(const TweenChannels& c) { return static_cast<float>(c.v[0]); }
};

template <>
struct TweenValueTraits<double> {
    static constexpr int dims = 1;
    static TweenChannels Pack(double x) { return {{x, 0, 0, 0}}; }
    static double Unpack(const TweenChannels& c) { return c.v[0]; }
};

template <>
struct TweenValueTraits<Vector2> {
    static constexpr int dims = 2;
    static TweenChannels Pack(Vector2 x) { return {{x.x, x.y, 0, 0}}; }
    static Vector2 Unpack(const TweenChannels& c) {
        return {static_cast<float>(c.v[0]), static_cast<float>(c.v[1])};
    }
};

template <>
struct TweenValueTraits<Vector3> {
    static constexpr int dims = 3;
    static TweenChannels Pack(Vector3 x) { return {{x.x, x.y, x.z, 0}}; }
    static Vector3 Unpack(const TweenChannels& c) {
        return {static_cast<float>(c.v[0]), static_cast<float>(c.v[1]), static_cast<float>(c.v[2])};
    }
};

template <>
struct TweenValueTraits<Color> {
    static constexpr int dims = 4;
    static TweenChannels Pack(Color x) { return {{x.r, x.g, x.b, x.a}}; }
    static Color Unpack(const TweenChannels& c) {
        return {static_cast<float>(c.v[0]), static_cast<float>(c.v[1]), static_cast<float>(c.v[2]),
                static_cast<float>(c.v[3])};
    }
};

// A type without a specialization makes this false rather than a hard error. It checks Pack and
// Unpack but not dims.
template <class T>
concept TweenableValue = requires(T x, const TweenChannels& c) {
    { TweenValueTraits<T>::Pack(x) } -> std::same_as<TweenChannels>;
    { TweenValueTraits<T>::Unpack(c) } -> std::same_as<T>;
};

}  // namespace engine
