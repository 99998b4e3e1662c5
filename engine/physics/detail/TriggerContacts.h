#pragma once
// Trigger contacts: which collider pairs with a trigger among them touch after a step, which of
// those began in it, and their delivery to the behaviours concerned.
//
// Pairs are found from the shapes themselves after each step rather than from Box2D's contact
// cache, which forgets and rebuilds contacts when a body changes type; so a pair that keeps
// touching never begins twice. A pair needs a body on at least one side that is not static.
//
// A pair is decided by a trigger's fixture against what the broad phase finds in the fixture's
// search box. Only colliders that changed in the step look again: moved, rebuilt, on a body that
// is awake (Box2D refits its boxes even when it stands still), enabled, retyped, another layer or
// trigger flag, or any change of the collision matrix. A pair of unchanged colliders keeps what
// it was, since every input of its decision is the same.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

#include <box2d/b2_collision.h>

class b2Fixture;
class b2World;

namespace engine {
class Behaviour;
class Collider2D;
class GameObject;
}

namespace engine::detail {

struct ColliderRecord;

class TriggerContacts {
public:
    using Key = std::pair<std::int64_t, std::int64_t>;
    // Two colliders in trigger contact; their records live as long as they are in the world.
    struct Pair {
        Key key;  // the ids, lower first
        ColliderRecord* first;
        ColliderRecord* second;
    };

    struct Contact {
        Ref<Collider2D> first;   // the collider created first
        Ref<Collider2D> second;
    };

    // The pairs touching now that did not touch after the previous step, ordered by the creation
    // of their first collider, then of their second. Valid until the next call.
    const std::vector<Contact>& FindBegun(const b2World& world,
                                          const std::vector<std::unique_ptr<ColliderRecord>>& colliders);
    // A collider that left the simulation: touching it again later is a new contact.
    void Forget(std::int64_t colliderId);

    // Each side in turn: the behaviours on the collider's object, then on its body's object when
    // that is another one. A contact stops as soon as either collider is disabled or destroyed.
    void Deliver(const std::vector<Contact>& contacts);

private:
    // Sorted by key, without repeats. Kept between steps with their room, so a step allocates
    // nothing once they have grown to the number of touching pairs.
    std::vector<Pair> touching_, now_, begun_;
    std::vector<Contact> contacts_;
    std::uint64_t matrixVersion_ = 0;
    struct Searcher {  // a trigger's fixture, with the box it searches the broad phase with
        ColliderRecord* record;
        b2Fixture* fixture;
        b2AABB box;
    };
    std::vector<Searcher> searchers_;
    std::vector<std::pair<ColliderRecord*, b2Fixture*>> changed_;  // fixtures of changed colliders
    // The behaviours a delivery goes to, taken before the first is called (a handler may add
    // components). A delivery a handler sets off stacks its own after them.
    std::vector<Ref<Behaviour>> receivers_;

    void DeliverSide(const Ref<Collider2D>& self, const Ref<Collider2D>& other);
    void SendTo(GameObject& target, const Ref<Collider2D>& self, const Ref<Collider2D>& other);
};

}  // namespace engine::detail
