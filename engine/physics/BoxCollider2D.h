#pragma once
// An axis-aligned box in the object's space.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1, 1};

    std::vector<ColliderPiece> Pieces() const override;
};

}  // namespace engine
