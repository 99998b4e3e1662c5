#pragma once
// A circle; under a non-uniform scale its radius follows the larger axis.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;

    std::vector<ColliderPiece> Pieces() const override;
};

}  // namespace engine
