/*
 * Keeps a Box2D world and the scene's transforms in agreement. Each enabled collider has a record
 * whose fixtures sit on its owner's body or, without an owner, on a static body of its own.
 * Transform versions and remembered poses separate moves made by other code from those the
 * simulation wrote, so a step's own result is not fed back as a move. Refresh is where fixtures
 * are built, and marking a record dirty makes the next sync build them again. Overlap queries run
 * that same sync before they look.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/BodyOn.h"
#include "engine/physics/detail/BodyFrame.h"
#include "engine/physics/detail/BodyRecord.h"
#include "engine/physics/detail/Box2DMath.h"
#include "engine/physics/detail/ColliderRecord.h"
#include "engine/physics/detail/FixtureBuilder.h"
#include "engine/physics/detail/LayerCollisionMatrix.h"
#include "engine/physics/detail/LayerContactFilter.h"
#include "engine/physics/detail/ObjectState.h"
#include "engine/physics/detail/ShapeOverlap.h"
#include "engine/physics/detail/TriggerContacts.h"

namespace engine {

using detail::BodyFrame;
using detail::BodyRecord;
using detail::ColliderRecord;

namespace {

// Solver passes per step; more of them make contacts stiffer and cost more time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A transform this close to the body's last pose has not been moved by anyone else.
constexpr float kPoseTolerance = 1e-6f;

// A body turned to 6.5 radians reads back from its transform as about 0.217; the difference is one
// full turn, so the remainder is near 0 and the poses count as the same.
bool SamePose(const BodyFrame::Pose& pose, const b2Vec2& position, float angle) {
    // A body's angle runs on past a full turn; the transform's is read back within one.
    float turn = std::remainder(pose.angle - angle, 2 * b2_pi);
    return std::fabs(pose.position.x - position.x) <= kPoseTolerance &&
           std::fabs(pose.position.y - position.y) <= kPoseTolerance && std::fabs(turn) <= kPoseTolerance;
}

// Counts the parents above an object, 0 for a root.
int Depth(const GameObject& g) {
    int d = 0;
    for (const GameObject* p = g.ParentObject(); p; p = p->ParentObject()) ++d;
    return d;
}

// Gathers the fixtures Box2D reports for a box query. Returning true asks for the next one; false
// would end the query early.
class FixtureCollector final : public b2QueryCallback {
public:
    explicit FixtureCollector(std::vector<b2Fixture*>& out) : out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out_.push_back(fixture);
        return true;
    }

private:
    std::vector<b2Fixture*>& out_;
};

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Engine& engine)
    : engine_(engine),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      filter_(std::make_unique<detail::LayerContactFilter>()),
      triggers_(std::make_unique<detail::TriggerContacts>()),
      matrixVersion_(detail::LayerCollisionMatrix::Version()) {
    // Box2D keeps only the raw pointer, so filter_ has to own the object while the world uses it.
    world_->SetContactFilter(filter_.get());
    // The hook captures this, so its id is kept for the destructor to remove it.
    hookId_ = engine_.AddPhaseHook(FramePhase::FixedStep,
                                   [this] { Step(static_cast<float>(engine_.TimeData().fixedDeltaTime)); });
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // Removed first, so no fixed step can reach a world that is being torn down.
    engine_.RemovePhaseHook(hookId_);
    // Components that outlive the world must not reach into it.
    for (auto& rec : colliders_) {
        rec->collider->world_ = nullptr;
        rec->collider->record_ = nullptr;
    }
    for (auto& rec : bodies_) {
        rec->rigidbody->world_ = nullptr;
        rec->rigidbody->record_ = nullptr;
    }
}

PhysicsWorld2D& PhysicsWorld2D::Current() { return Engine::Current().Service<PhysicsWorld2D>(); }

Vector2 PhysicsWorld2D::Gravity() const { return detail::FromB2(world_->GetGravity()); }

void PhysicsWorld2D::SetGravity(Vector2 gravity) {
    world_->SetGravity(detail::ToB2(gravity));
    // Resting bodies would otherwise sleep through the change.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld2D::Step(float seconds) {
    SyncFromTransforms();
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    WriteTransforms();
    // Delivered last, so handlers see the transforms this step wrote; whatever they move is picked
    // up by the next sync.
    triggers_->Deliver(triggers_->FindBegun(*world_, colliders_));
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    // Written this way round to turn away NaN as well as negative values. A radius of 0 passes and
    // tests a single point.
    if (!(radius >= 0)) return out;
    SyncFromTransforms();  // a transform moved this frame counts where it now is
    b2AABB box;
    box.lowerBound = b2Vec2(point.x - radius, point.y - radius);
    box.upperBound = b2Vec2(point.x + radius, point.y + radius);
    std::vector<b2Fixture*> candidates;
    FixtureCollector collector(candidates);
    // The query compares bounding boxes only, so candidates may miss the circle, and a collider
    // made of several fixtures can turn up several times.
    world_->QueryAABB(&collector, box);
    std::vector<const ColliderRecord*> hits;
    for (b2Fixture* f : candidates) {
        auto* rec = reinterpret_cast<const ColliderRecord*>(f->GetUserData().pointer);
        // With mask 40 (layers 3 and 5), layer 5 shifts to 1 and stays, while layer 4 shifts to 2,
        // whose low bit is 0, and drops out. The unsigned shift lets -1 select all 32 layers.
        if (!((static_cast<unsigned>(layerMask) >> rec->layer) & 1u)) continue;
        // Only colliders already hit are skipped, so when one fixture misses the circle, another
        // of the same collider can still count.
        if (std::find(hits.begin(), hits.end(), rec) != hits.end()) continue;
        if (!detail::ShapeOverlap::Circle(detail::ToB2(point), radius, *f)) continue;
        hits.push_back(rec);
    }
    // Candidates arrive in the order of Box2D's tree, which changes as things move; sorting by id
    // makes the result repeatable.
    std::sort(hits.begin(), hits.end(), [](auto* a, auto* b) { return a->id < b->id; });
    for (auto* rec : hits) out.push_back(rec->collider);
    return out;
}

// --- registration -------------------------------------------------------------------------

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
    // Already registered, so a second record is not made.
    if (collider.record_) return;
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = &collider;
    rec->id = collider.GetInstanceID();
    rec->layer = collider.GetGameObject().Layer();
    collider.world_ = this;
    collider.record_ = rec.get();
    // rec is empty after the move below. The record itself stays at its address when the vector
    // grows, so this reference and the collider's pointer remain valid.
    ColliderRecord& ref = *rec;
    colliders_.push_back(std::move(rec));
    Refresh(ref);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) {
    ColliderRecord* rec = collider.record_;
    if (!rec) return;
    BodyRecord* owner = rec->owner;
    // Goes before DestroyBody, which frees the body's fixtures and would leave the record's
    // pointers dangling.
    DestroyFixtures(*rec);
    if (rec->ownBody) world_->DestroyBody(rec->ownBody);
    // The owner's mass is worked out again once the fixtures are gone.
    if (owner) owner->ApplyMass();
    triggers_->Forget(rec->id);
    collider.world_ = nullptr;
    collider.record_ = nullptr;
    // Frees the record, so it comes after the last use of rec.
    std::erase_if(colliders_, [&](const auto& p) { return p.get() == rec; });
}

void PhysicsWorld2D::RefreshTrigger(Collider2D& collider) {
    ColliderRecord* rec = collider.record_;
    if (!rec) return;
    for (b2Fixture* f : rec->fixtures) {
        f->SetSensor(collider.isTrigger);
        f->Refilter();  // a solid contact with it ends, or a filtered-out one may now start
    }
    // Box2D does not update contacts between sleeping bodies, so the change could go unnoticed
    // until one of them woke.
    if (b2Body* body = rec->Body()) body->SetAwake(true);
}

// Creates the Box2D body on first need and returns the existing one after that, so Refresh may
// call it for each collider under the same rigidbody.
BodyRecord& PhysicsWorld2D::EnsureBody(Rigidbody2D& rigidbody) {
    if (rigidbody.record_) return *rigidbody.record_;
    auto rec = std::make_unique<BodyRecord>();
    rec->rigidbody = &rigidbody;
    Transform& t = rigidbody.GetTransform();
    BodyFrame::Pose pose = BodyFrame::WorldPose(t);
    b2BodyDef def;
    def.type = detail::ToB2(rigidbody.bodyType);
    def.position = detail::ToB2(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = detail::ToB2(rigidbody.velocity_);
    def.gravityScale = rigidbody.gravityScale;
    def.fixedRotation = rigidbody.freezeRotation;
    def.enabled = rigidbody.IsActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(rec.get());
    rec->body = world_->CreateBody(&def);
    // The body was just placed from this transform, so the next sync must not take it for a move.
    rec->syncedVersion = t.Version();
    rec->RememberPose();
    rec->ApplyMass();
    // Force stored before there was a body is applied once and cleared, so a body built later does
    // not receive it again.
    if (rigidbody.pendingForce_ != Vector2{}) {
        rec->body->ApplyForceToCenter(detail::ToB2(rigidbody.pendingForce_), true);
        rigidbody.pendingForce_ = {};
    }
    rigidbody.world_ = this;
    rigidbody.record_ = rec.get();
    BodyRecord& ref = *rec;
    bodies_.push_back(std::move(rec));
    MarkSubtreeDirty(rigidbody);  // colliders enabled before it now move with it
    return ref;
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rigidbody) {
    BodyRecord* rec = rigidbody.record_;
    if (!rec) return;
    // The colliders let go of the record before it is freed at the end; otherwise their owner
    // pointers would dangle.
    for (auto& c : colliders_) {
        if (c->owner != rec) continue;
        c->fixtures.clear();  // destroyed with the body below
        ++c->shapeVersion;
        c->owner = nullptr;
        c->dirty = true;  // finds its next owner, or becomes static, at the next sync
    }
    world_->DestroyBody(rec->body);
    rigidbody.world_ = nullptr;
    rigidbody.record_ = nullptr;
    std::erase_if(bodies_, [&](const auto& p) { return p.get() == rec; });
}

void PhysicsWorld2D::MarkSubtreeDirty(Rigidbody2D& rigidbody) {
    for (Collider2D* c : rigidbody.GetGameObject().GetComponentsInChildren<Collider2D>(true))
        if (c->record_) c->record_->dirty = true;
}

// Starts at the collider's own object, so a body there wins over one on a parent. A body that is
// gone or being destroyed is passed over and the search goes on upward.
Rigidbody2D* PhysicsWorld2D::OwnerOf(const Collider2D& collider) const {
    for (const GameObject* g = &collider.GetGameObject(); g; g = g->ParentObject()) {
        Rigidbody2D* rb = detail::BodyOn(*g);
        if (rb && !rb->gone_ && !detail::IsBeingDestroyed(*rb)) return rb;
    }
    return nullptr;
}

// --- keeping bodies, fixtures and transforms in step ---------------------------------------

void PhysicsWorld2D::SyncFromTransforms() {
    // The new version is stored before the pass, so one matrix change refilters the registered
    // fixtures once.
    std::uint64_t matrix = detail::LayerCollisionMatrix::Version();
    bool refilterAll = matrix != matrixVersion_;
    matrixVersion_ = matrix;

    for (auto& rec : bodies_) {
        const Transform& t = rec->rigidbody->GetTransform();
        if (t.Version() == rec->syncedVersion) continue;
        rec->syncedVersion = t.Version();
        BodyFrame::Pose pose = BodyFrame::WorldPose(t);
        // A new version does not prove a move: if the world pose came out the same, the body is
        // neither placed again nor woken.
        if (SamePose(pose, rec->lastPosition, rec->lastAngle)) continue;
        // Moved by code or a tween: the body goes there and keeps its velocity.
        rec->body->SetTransform(detail::ToB2(pose.position), pose.angle);
        // A sleeping body is not simulated and would hang where it was put.
        rec->body->SetAwake(true);
        rec->RememberPose();
    }

    // Kept apart from the loop over bodies_, because Refresh can create a body and grow that
    // vector.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        ColliderRecord& rec = *colliders_[i];
        int layer = rec.collider->GetGameObject().Layer();
        bool refilter = refilterAll;
        if (layer != rec.layer) {
            rec.layer = layer;
            refilter = true;
        }
        if (refilter)
            for (b2Fixture* f : rec.fixtures) f->Refilter();
        if (rec.dirty || rec.collider->GetTransform().Version() != rec.syncedVersion) Refresh(rec);
    }
    // A body built during the pass marks colliders under it that the pass may have gone by.
    for (auto& rec : colliders_)
        if (rec->dirty) Refresh(*rec);
}

// Brings one collider up to date. It finds the owner and compares the collider's frame key with
// the one its fixtures were built from. Fixtures are rebuilt only for a dirty record, a changed
// owner or a changed key; otherwise a static collider is at most moved.
void PhysicsWorld2D::Refresh(ColliderRecord& rec) {
    Collider2D& collider = *rec.collider;
    Rigidbody2D* rb = OwnerOf(collider);
    // Creating the body marks the colliders under it dirty, this one included, so the flag is read
    // after this call and cleared at the very end.
    BodyRecord* owner = rb ? &EnsureBody(*rb) : nullptr;
    const GameObject& frameObject = owner ? rb->GetGameObject() : collider.GetGameObject();
    BodyFrame frame(collider.GetGameObject(), frameObject);
    scratchKey_.clear();
    frame.AppendKey(scratchKey_);

    // A static collider's owner is null both before and after, so the missing body is what shows
    // that it has yet to be built.
    bool ownerChanged = owner != rec.owner || (!owner && !rec.ownBody);
    if (rec.dirty || ownerChanged || scratchKey_ != rec.frameKey) {
        BodyRecord* previous = rec.owner;
        // Runs while the record still points at the old body, which is the one that must release
        // the fixtures.
        DestroyFixtures(rec);
        if (owner && rec.ownBody) {
            world_->DestroyBody(rec.ownBody);
            rec.ownBody = nullptr;
        }
        rec.owner = owner;
        if (!owner && !rec.ownBody) {
            BodyFrame::Pose pose = BodyFrame::WorldPose(collider.GetTransform());
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = detail::ToB2(pose.position);
            def.angle = pose.angle;
            rec.ownBody = world_->CreateBody(&def);
        }
        detail::FixtureBuilder::Build(rec, collider, frameObject);
        // Swapping rather than copying leaves the old buffer for the next key, which saves
        // allocations.
        rec.frameKey.swap(scratchKey_);
        // A collider that changed owners alters the mass of both bodies, the one it left and the
        // one it joined.
        if (previous && previous != owner) previous->ApplyMass();
        if (owner) owner->ApplyMass();
    }
    if (!owner) {
        BodyFrame::Pose pose = BodyFrame::WorldPose(collider.GetTransform());
        // A static body has no velocity to follow, so it is placed directly, and only when the
        // pose differs, to avoid waking its neighbours for nothing.
        if (!SamePose(pose, rec.ownBody->GetPosition(), rec.ownBody->GetAngle())) {
            rec.ownBody->SetTransform(detail::ToB2(pose.position), pose.angle);
            // Bodies resting on it must notice it has gone.
            for (b2ContactEdge* e = rec.ownBody->GetContactList(); e; e = e->next) e->other->SetAwake(true);
        }
    }
    rec.syncedVersion = collider.GetTransform().Version();
    rec.dirty = false;
}

void PhysicsWorld2D::DestroyFixtures(ColliderRecord& rec) {
    if (b2Body* body = rec.Body())
        for (b2Fixture* f : rec.fixtures) body->DestroyFixture(f);
    rec.fixtures.clear();
    ++rec.shapeVersion;
}

void PhysicsWorld2D::WriteTransforms() {
    // The bodies the step moved. Nothing else changes transforms between the sync before the step
    // and here, so when none moved every body's synced version still holds.
    writeOrder_.clear();
    for (auto& rec : bodies_) {
        const b2Body* body = rec->body;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        // Compared exactly, unlike SamePose: both sides are the body's own values and have not
        // been through a transform.
        if (body->GetPosition() == rec->lastPosition && body->GetAngle() == rec->lastAngle) continue;
        writeOrder_.push_back({Depth(rec->rigidbody->GetGameObject()), rec.get()});
    }
    if (writeOrder_.empty()) return;
    // Parents first, so a body under another body is placed after its parent has moved.
    // Stable and in place (std::stable_sort takes a buffer each call); bodies arrive mostly in
    // depth order already, so this is close to one pass.
    for (std::size_t i = 1; i < writeOrder_.size(); ++i) {
        auto item = writeOrder_[i];
        std::size_t j = i;
        // Depths 0, 2, 1, 1 become 0, 1, 1, 2. The strict comparison leaves bodies of equal depth
        // in their order of creation.
        for (; j > 0 && writeOrder_[j - 1].first > item.first; --j) writeOrder_[j] = writeOrder_[j - 1];
        writeOrder_[j] = item;
    }
    for (auto [depth, rec] : writeOrder_) {
        b2Vec2 p = rec->body->GetPosition();
        float angle = rec->body->GetAngle();
        Transform& t = rec->rigidbody->GetTransform();
        // The simulation has no z, so the transform keeps its own.
        t.SetPosition({p.x, p.y, t.Position().z});
        // Written only when the angle changed, because this sets the x and y rotation to 0.
        // Box2D's radians become degrees: pi / 2 gives 90.
        if (angle != rec->lastAngle) t.SetRotation(Quaternion::Euler(0, 0, angle * Mathf::Rad2Deg));
        rec->RememberPose();
    }
    // After every write: writing a parent changes its children's versions too.
    for (auto& rec : bodies_) rec->syncedVersion = rec->rigidbody->GetTransform().Version();
}

}  // namespace engine
