#pragma once
// Decides which fixture pairs Box2D builds contacts for: solid pairs whose layers collide.
// Triggers are found by TriggerContacts instead, so Box2D never builds contacts for them.
#include <box2d/b2_world_callbacks.h>

namespace engine::detail {

class LayerContactFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
};

}  // namespace engine::detail
