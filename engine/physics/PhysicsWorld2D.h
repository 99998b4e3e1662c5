#pragma once
// The engine's 2D physics world: created on first use, stepped once per fixed step (none while
// the time scale is 0). After each step it writes the bodies' transforms and then delivers the
// trigger contacts begun in the step. See docs/physics.md.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

class b2World;

namespace engine {

namespace detail {
struct BodyRecord;
struct ColliderRecord;
class LayerContactFilter;
class TriggerContacts;
}  // namespace detail
class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D final : public EngineService {
public:
    explicit PhysicsWorld2D(Engine& engine);
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The current engine's world, created if needed.
    static PhysicsWorld2D& Current();

    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);  // default (0, -9.81)

    // One step of `seconds`: moved transforms into the bodies, simulation, bodies back into the
    // transforms, then the trigger contacts begun in the step. The fixed-step hook calls it.
    void Step(float seconds);

    // Enabled colliders on the mask's layers overlapping the circle (touching counts), triggers
    // included, each once, in creation order.
    std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask);

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void RefreshTrigger(Collider2D& collider);
    detail::BodyRecord& EnsureBody(Rigidbody2D& rigidbody);
    void RemoveBody(Rigidbody2D& rigidbody);
    void MarkSubtreeDirty(Rigidbody2D& rigidbody);

    // Brings every moved transform, new owner, changed layer and matrix change into the world.
    void SyncFromTransforms();
    void Refresh(detail::ColliderRecord& rec);
    void DestroyFixtures(detail::ColliderRecord& rec);
    void WriteTransforms();
    Rigidbody2D* OwnerOf(const Collider2D& collider) const;

    Engine& engine_;
    int hookId_ = 0;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<detail::LayerContactFilter> filter_;
    std::unique_ptr<detail::TriggerContacts> triggers_;
    std::vector<std::unique_ptr<detail::BodyRecord>> bodies_;        // in order of creation
    std::vector<std::unique_ptr<detail::ColliderRecord>> colliders_;  // in order of enabling
    std::vector<std::pair<int, detail::BodyRecord*>> writeOrder_;  // depth in the hierarchy, body
    std::vector<float> scratchKey_;
    std::uint64_t matrixVersion_ = 0;
};

}  // namespace engine
