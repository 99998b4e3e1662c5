#pragma once
// Global 2D physics calls: the layer collision matrix and overlap queries.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int AllLayers = -1;

    // Whether colliders on the two layers (or within one, a == b) collide and report trigger
    // contacts. Holds for the rest of the process; every engine starts with all pairs colliding.
    // Throws std::out_of_range for a layer outside 0-31.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Enabled colliders on the mask's layers that overlap the circle (touching counts), triggers
    // included, each once, in the order the colliders were created.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = AllLayers);
};

}  // namespace engine
