#pragma once
// The simulation side of one enabled Collider2D: its fixtures and the body they are on.
#include <cstdint>
#include <vector>

#include "engine/physics/detail/BodyRecord.h"

class b2Fixture;

namespace engine {
class Collider2D;
}

namespace engine::detail {

struct ColliderRecord {
    Collider2D* collider = nullptr;
    std::int64_t id = 0;          // the collider's instance id: creation order
    BodyRecord* owner = nullptr;  // null: static, on ownBody
    b2Body* ownBody = nullptr;
    std::vector<b2Fixture*> fixtures;
    std::vector<float> frameKey;  // what the fixtures' geometry was built from
    std::uint64_t syncedVersion = 0;
    int layer = 0;
    bool dirty = true;  // owner or geometry must be worked out again

    b2Body* Body() const { return owner ? owner->body : ownBody; }
};

}  // namespace engine::detail
