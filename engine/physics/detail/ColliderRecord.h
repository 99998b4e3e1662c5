#pragma once
// The simulation side of one enabled Collider2D: its fixtures and the body they are on.
#include <cstdint>
#include <vector>

#include <box2d/b2_math.h>

#include "engine/physics/detail/BodyRecord.h"

class b2Fixture;

namespace engine {
class Collider2D;
}

namespace engine::detail {

// What a collider's trigger contacts depend on, as the trigger search saw it after a step.
struct ContactView {
    const b2Body* body = nullptr;
    b2Transform transform;
    std::uint64_t shapeVersion = 0;
    std::uint64_t proxyVersion = 0;
    int layer = 0;
    int bodyType = 0;
    bool enabled = false;
    bool awake = false;
    bool trigger = false;
};

struct ColliderRecord {
    Collider2D* collider = nullptr;
    std::int64_t id = 0;          // the collider's instance id: creation order
    BodyRecord* owner = nullptr;  // null: static, on ownBody
    b2Body* ownBody = nullptr;
    std::vector<b2Fixture*> fixtures;
    std::uint64_t shapeVersion = 0;  // bumped whenever `fixtures` changes
    std::vector<float> frameKey;     // what the fixtures' geometry was built from
    std::uint64_t syncedVersion = 0;
    int layer = 0;
    bool dirty = true;  // owner or geometry must be worked out again

    // Kept by TriggerContacts: the view after the previous step, and whether this one left the
    // collider exactly as it was.
    ContactView seen;
    bool seenOnce = false;
    bool still = false;

    b2Body* Body() const { return owner ? owner->body : ownBody; }
};

}  // namespace engine::detail
