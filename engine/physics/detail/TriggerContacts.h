#pragma once
// Trigger contacts: which collider pairs with a trigger among them touch after a step, which of
// those began in it, and their delivery to the behaviours concerned.
//
// Pairs are found from the shapes themselves after each step rather than from Box2D's contact
// cache, which forgets and rebuilds contacts when a body changes type; so a pair that keeps
// touching never begins twice. A pair needs a body on at least one side that is not static.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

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
    using Key = std::pair<std::int64_t, std::int64_t>;
    // Sorted, without repeats. Kept between steps with their room, so a step allocates nothing once
    // they have grown to the number of touching pairs.
    std::vector<Key> touching_, now_, begun_;
    std::vector<std::pair<std::int64_t, Collider2D*>> byId_;  // sorted by id
    std::vector<Contact> contacts_;
    // The behaviours a delivery goes to, taken before the first is called (a handler may add
    // components). A delivery a handler sets off stacks its own after them.
    std::vector<Ref<Behaviour>> receivers_;

    void DeliverSide(const Ref<Collider2D>& self, const Ref<Collider2D>& other);
    void SendTo(GameObject& target, const Ref<Collider2D>& self, const Ref<Collider2D>& other);
};

}  // namespace engine::detail
