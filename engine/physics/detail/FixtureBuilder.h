#pragma once
// Turns a collider's shape pieces into Box2D fixtures on the body it is on.
namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace engine::detail {

struct ColliderRecord;

class FixtureBuilder {
public:
    // Adds the fixtures to rec.Body(), placed in the frame of frameObject (the body's object, or
    // the collider's own for a static collider). Pieces Box2D cannot take are left out.
    static void Build(ColliderRecord& rec, const Collider2D& collider, const GameObject& frameObject);
};

}  // namespace engine::detail
