#pragma once
// The rotation by an angle about z alone, as rotation tracks write it on every frame.
#include "engine/core/Math.h"

namespace engine {

// Bit for bit Quaternion::Euler(0, 0, zDeg): the same product and normalisation, with the x and y
// turns by zero degrees (exactly the identity) taken as constants instead of being computed.
inline Quaternion PlanarRotation(float zDeg) {
    return (Quaternion::Identity() * Quaternion::Identity() * Quaternion::AngleAxis(zDeg, Vector3::Forward()))
        .Normalized();
}

}  // namespace engine
