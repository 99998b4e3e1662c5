#include "engine/physics/detail/TriggerContacts.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_contact_manager.h>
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

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

ColliderRecord& RecordOf(b2Fixture& fixture) {
    return *reinterpret_cast<ColliderRecord*>(fixture.GetUserData().pointer);
}

// The box a trigger's fixture searches the broad phase with.
b2AABB SearchBox(const b2Fixture& fixture) {
    b2AABB box;
    fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
    return box;
}

bool operator==(const ContactView& a, const ContactView& b) {
    return a.body == b.body && SameBits(a.transform, b.transform) && a.shapeVersion == b.shapeVersion &&
           a.proxyVersion == b.proxyVersion && a.layer == b.layer && a.bodyType == b.bodyType &&
           a.enabled == b.enabled && a.awake == b.awake && a.trigger == b.trigger;
}

ContactView ViewOf(const ColliderRecord& rec) {
    ContactView v;
    v.body = rec.Body();
    if (v.body) {
        v.transform = v.body->GetTransform();
        v.bodyType = static_cast<int>(v.body->GetType());
        v.enabled = v.body->IsEnabled();
        v.awake = v.body->IsAwake();
    } else {
        v.transform.SetIdentity();
    }
    v.shapeVersion = rec.shapeVersion;
    v.proxyVersion = rec.owner ? rec.owner->proxyVersion : 0;
    v.layer = rec.layer;
    v.trigger = rec.collider->isTrigger;
    return v;
}

// Whether a step left the collider exactly as it was, broad-phase boxes included: Box2D refits a
// fixture's box when it synchronizes the body (every step while awake, even standing still), and
// otherwise only when it moves, changes type or is enabled, which the view shows.
bool Unchanged(const ContactView& now, const ContactView& before) {
    return now == before && (now.bodyType == b2_staticBody || !now.awake);
}

// A fixture's box in the broad phase: found by its own tight box, which the broad-phase box holds.
class OwnBox {
public:
    OwnBox(const b2BroadPhase& broadPhase, const b2Fixture& fixture) : broadPhase_(broadPhase), fixture_(fixture) {}
    bool QueryCallback(int32 proxyId) {
        if (static_cast<b2FixtureProxy*>(broadPhase_.GetUserData(proxyId))->fixture != &fixture_) return true;
        box = broadPhase_.GetFatAABB(proxyId);
        found = true;
        return false;
    }
    b2AABB box;
    bool found = false;

private:
    const b2BroadPhase& broadPhase_;
    const b2Fixture& fixture_;
};

// Decides pairs as a trigger's search does: its fixture against another fixture whose box in the
// broad phase meets the trigger's search box.
class PairJudge {
public:
    explicit PairJudge(std::vector<TriggerContacts::Pair>& found) : found_(found) {}

    void Judge(ColliderRecord& trigger, b2Fixture& searching, ColliderRecord& rec, b2Fixture& other) {
        if (&rec == &trigger) return;
        const b2Body* a = searching.GetBody();
        const b2Body* b = other.GetBody();
        if (a == b) return;  // parts of one body never touch each other
        if (a->GetType() == b2_staticBody && b->GetType() == b2_staticBody) return;
        Key key = std::minmax(trigger.id, rec.id);
        if (std::find_if(found_.begin(), found_.end(), [&](const auto& p) { return p.key == key; }) != found_.end())
            return;
        if (!LayerCollisionMatrix::Collides(trigger.layer, rec.layer)) return;
        if (!ShapeOverlap::Fixtures(searching, other)) return;
        if (trigger.id < rec.id)
            found_.push_back({key, &trigger, &rec});
        else
            found_.push_back({key, &rec, &trigger});
    }

private:
    std::vector<TriggerContacts::Pair>& found_;
};

// A trigger's fixture searching the broad phase; an unchanged one only for what changed.
class TriggerSearch {
public:
    TriggerSearch(const b2BroadPhase& broadPhase, ColliderRecord& trigger, b2Fixture& fixture, PairJudge& judge)
        : broadPhase_(broadPhase), trigger_(trigger), fixture_(fixture), judge_(judge) {}
    bool QueryCallback(int32 proxyId) {
        b2Fixture& other = *static_cast<b2FixtureProxy*>(broadPhase_.GetUserData(proxyId))->fixture;
        ColliderRecord& rec = RecordOf(other);
        if (!(trigger_.still && rec.still)) judge_.Judge(trigger_, fixture_, rec, other);
        return true;
    }

private:
    const b2BroadPhase& broadPhase_;
    ColliderRecord& trigger_;
    b2Fixture& fixture_;
    PairJudge& judge_;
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
    const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
    std::uint64_t matrix = LayerCollisionMatrix::Version();
    bool sameMatrix = matrix == matrixVersion_;
    matrixVersion_ = matrix;
    for (const auto& rec : colliders) {
        ContactView view = ViewOf(*rec);
        rec->still = sameMatrix && rec->seenOnce && Unchanged(view, rec->seen);
        rec->seen = view;
        rec->seenOnce = true;
    }

    searchers_.clear();
    for (const auto& rec : colliders) {
        if (!rec->collider->isTrigger || rec->fixtures.empty()) continue;
        const b2Body* body = rec->Body();
        if (!body || !body->IsEnabled()) continue;
        for (b2Fixture* f : rec->fixtures) searchers_.push_back({rec.get(), f, SearchBox(*f)});
    }

    now_.clear();
    for (const Pair& p : touching_)
        if (p.first->still && p.second->still) now_.push_back(p);
    PairJudge judge(now_);
    // A changed trigger searches again; it also meets whatever changed within its search.
    size_t stillSearchers = 0;
    for (const Searcher& s : searchers_) {
        if (s.record->still) {
            ++stillSearchers;
            continue;
        }
        TriggerSearch search(broadPhase, *s.record, *s.fixture, judge);
        broadPhase.Query(&search, s.box);
    }
    // Every unchanged trigger meets what changed within its search: either it searches too, or,
    // when fewer fixtures changed than there are such triggers, each changed fixture is set
    // against their search boxes by its own box in the broad phase.
    changed_.clear();
    for (const auto& rec : colliders) {
        if (rec->still) continue;
        const b2Body* body = rec->Body();
        if (!body || !body->IsEnabled()) continue;
        for (b2Fixture* f : rec->fixtures) changed_.push_back({rec.get(), f});
    }
    if (stillSearchers == 0 || changed_.empty()) {
    } else if (changed_.size() >= stillSearchers) {
        for (const Searcher& s : searchers_) {
            if (!s.record->still) continue;
            TriggerSearch search(broadPhase, *s.record, *s.fixture, judge);
            broadPhase.Query(&search, s.box);
        }
    } else {
        for (auto [rec, f] : changed_) {
            OwnBox own(broadPhase, *f);
            broadPhase.Query(&own, SearchBox(*f));
            if (!own.found) continue;
            for (const Searcher& s : searchers_)
                if (s.record->still && b2TestOverlap(s.box, own.box)) judge.Judge(*s.record, *s.fixture, *rec, *f);
        }
    }

    auto byKey = [](const Pair& a, const Pair& b) { return a.key < b.key; };
    std::sort(now_.begin(), now_.end(), byKey);
    begun_.clear();
    std::set_difference(now_.begin(), now_.end(), touching_.begin(), touching_.end(), std::back_inserter(begun_),
                        byKey);
    std::swap(touching_, now_);
    contacts_.clear();
    for (const Pair& p : begun_) contacts_.push_back({p.first->collider, p.second->collider});
    return contacts_;
}

void TriggerContacts::Forget(std::int64_t colliderId) {
    std::erase_if(touching_, [&](const Pair& p) { return p.key.first == colliderId || p.key.second == colliderId; });
}

void TriggerContacts::Deliver(const std::vector<Contact>& contacts) {
    for (const Contact& c : contacts) {
        DeliverSide(c.first, c.second);
        DeliverSide(c.second, c.first);
    }
}

}  // namespace engine::detail
