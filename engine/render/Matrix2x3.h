#pragma once
// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
#include "engine/core/Math.h"

namespace engine {

struct Matrix2x3 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after o: (this * o)(p) = this(o(p)).
    constexpr Matrix2x3 operator*(const Matrix2x3& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // The identity when the map is singular.
    Matrix2x3 Inverse() const {
        float det = Determinant();
        if (det == 0.0f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static constexpr Matrix2x3 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Matrix2x3 Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Matrix2x3 Rotation(float degrees) {
        float r = degrees * Mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

}  // namespace engine
