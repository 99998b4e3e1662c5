#include "engine/physics/detail/TriggerContacts.h"

#include <algorithm>
#include <iterator>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ColliderRecord.h"
#include "engine/physics/detail/LayerCollisionMatrix.h"
#include "engine/physics/detail/ObjectState.h"
#include "engine/physics/detail/ShapeOverlap.h"

namespace engine::detail {

namespace {

using Key = std::pair<std::int64_t, std::int64_t>;
using ColliderById = std::pair<std::int64_t, Collider2D*>;

class PairFinder final : public b2QueryCallback {
public:
    PairFinder(const ColliderRecord& trigger, const b2Fixture& fixture, std::vector<Key>& found,
               std::vector<ColliderById>& colliders)
        : trigger_(trigger), fixture_(fixture), found_(found), colliders_(colliders) {}

    bool ReportFixture(b2Fixture* other) override {
        auto* rec = reinterpret_cast<const ColliderRecord*>(other->GetUserData().pointer);
        if (rec == &trigger_) return true;
        const b2Body* a = fixture_.GetBody();
        const b2Body* b = other->GetBody();
        if (a == b) return true;  // parts of one body never touch each other
        if (a->GetType() == b2_staticBody && b->GetType() == b2_staticBody) return true;
        Key key = std::minmax(trigger_.id, rec->id);
        if (std::find(found_.begin(), found_.end(), key) != found_.end()) return true;
        if (!LayerCollisionMatrix::Collides(trigger_.layer, rec->layer)) return true;
        if (!ShapeOverlap::Fixtures(fixture_, *other)) return true;
        found_.push_back(key);
        colliders_.emplace_back(trigger_.id, trigger_.collider);
        colliders_.emplace_back(rec->id, rec->collider);
        return true;
    }

private:
    const ColliderRecord& trigger_;
    const b2Fixture& fixture_;
    std::vector<Key>& found_;
    std::vector<ColliderById>& colliders_;
};

bool StillInPlay(const Ref<Collider2D>& c) {
    Collider2D* p = c.Get();
    return p && p->IsActiveAndEnabled() && !IsBeingDestroyed(*p);
}

}  // namespace

void TriggerContacts::SendTo(GameObject& target, const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
    const size_t first = receivers_.size();
    for (const auto& c : target.Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers_.emplace_back(b);
    const size_t end = receivers_.size();
    for (size_t i = first; i < end; ++i) {
        if (!StillInPlay(self) || !StillInPlay(other)) break;
        // By index and by copy: a nested delivery may grow the list while this handler runs.
        if (Behaviour* p = Ref<Behaviour>(receivers_[i]).Get()) Lifecycle::SendTriggerEnter(*p, *other);
    }
    receivers_.resize(first);
}

void TriggerContacts::DeliverSide(const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
    if (!StillInPlay(self) || !StillInPlay(other)) return;
    GameObject& own = self->GetGameObject();
    Ref<GameObject> bodyObject;
    if (Rigidbody2D* rb = self->AttachedRigidbody()) bodyObject = &rb->GetGameObject();
    SendTo(own, self, other);
    if (bodyObject && bodyObject.Get() != &own) SendTo(*bodyObject, self, other);
}

const std::vector<TriggerContacts::Contact>& TriggerContacts::FindBegun(
    const b2World& world, const std::vector<std::unique_ptr<ColliderRecord>>& colliders) {
    std::vector<Key>& now = now_;
    std::vector<ColliderById>& byId = byId_;
    now.clear();
    byId.clear();
    for (const auto& rec : colliders) {
        if (!rec->collider->isTrigger || rec->fixtures.empty()) continue;
        const b2Body* body = rec->Body();
        if (!body || !body->IsEnabled()) continue;
        for (const b2Fixture* f : rec->fixtures) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
            PairFinder finder(*rec, *f, now, byId);
            world.QueryAABB(&finder, box);
        }
    }
    std::sort(now.begin(), now.end());
    std::sort(byId.begin(), byId.end(), [](const ColliderById& a, const ColliderById& b) { return a.first < b.first; });
    auto colliderOf = [&](std::int64_t id) {
        return std::lower_bound(byId.begin(), byId.end(), id,
                                [](const ColliderById& c, std::int64_t key) { return c.first < key; })
            ->second;
    };
    std::vector<Key>& begun = begun_;
    begun.clear();
    std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(), std::back_inserter(begun));
    std::swap(touching_, now);
    contacts_.clear();
    for (const Key& k : begun) contacts_.push_back({colliderOf(k.first), colliderOf(k.second)});
    return contacts_;
}

void TriggerContacts::Forget(std::int64_t colliderId) {
    std::erase_if(touching_, [&](const Key& k) { return k.first == colliderId || k.second == colliderId; });
}

void TriggerContacts::Deliver(const std::vector<Contact>& contacts) {
    for (const Contact& c : contacts) {
        DeliverSide(c.first, c.second);
        DeliverSide(c.second, c.first);
    }
}

}  // namespace engine::detail
