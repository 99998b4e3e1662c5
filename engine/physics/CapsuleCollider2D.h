#pragma once
// A capsule: a box of the given size with fully rounded ends along its direction. The radius is
// half the width across the direction; a size no longer than that width makes a circle.
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D final : public Collider2D {
public:
    Vector2 size{0.5f, 1.0f};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

    std::vector<ColliderPiece> Pieces() const override;
};

}  // namespace engine
