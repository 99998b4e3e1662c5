#include "engine/core/Math.h"

#include <bit>
#include <cstdint>

namespace engine {

// A turn about an axis of length one. The sine and cosine of a zero angle are exact (the sine
// keeps the zero's sign), so the axes a flat rotation leaves alone cost no call.
static Quaternion AboutUnitAxis(float deg, Vector3 n) {
    float half = deg * Mathf::Deg2Rad * 0.5f;
    if (half == 0.0f) return {n.x * half, n.y * half, n.z * half, 1.0f};
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) { return AboutUnitAxis(deg, axis.Normalized()); }

// A turn about z alone, as the composition below works it out: with x and y both +0, qy * qx is
// exactly (+0, +0, +0, 1), and its product with qz keeps the sine and cosine as they are and
// makes the x and y parts +0 whatever the signs. The same bits for the cost of one sine and cosine.
static Quaternion AboutZ(float zDeg) {
    float half = zDeg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half), c = std::cos(half);
    float n = std::sqrt(s * s + c * c);
    return n > 1e-9f ? Quaternion{0.0f, 0.0f, s / n, c / n} : Quaternion::Identity();
}

static bool IsPlusZero(float v) { return std::bit_cast<std::uint32_t>(v) == 0; }

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    if (IsPlusZero(xDeg) && IsPlusZero(yDeg) && zDeg * Mathf::Deg2Rad * 0.5f != 0.0f) return AboutZ(zDeg);
    // Rotation applied z first, then x, then y: q = qy * qx * qz. The axes are of length one
    // already, and normalizing them would give them back bit for bit.
    Quaternion qx = AboutUnitAxis(xDeg, Vector3::Right());
    Quaternion qy = AboutUnitAxis(yDeg, Vector3::Up());
    Quaternion qz = AboutUnitAxis(zDeg, Vector3::Forward());
    return (qy * qx * qz).Normalized();
}

static float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;  // avoid 359.99997 for values that are really 0
    return d;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): extract the x (pitch) first, then y and z.
    Quaternion q = Normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

}  // namespace engine
