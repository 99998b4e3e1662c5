/*
 * Puts a collider into the current physics world when it is enabled and takes it out on disable or
 * destruction, with a null world_ meaning it is in no world.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/BodyOn.h"
#include "engine/physics/detail/ColliderRecord.h"
#include "engine/physics/detail/ObjectState.h"

namespace engine {

Collider2D::~Collider2D() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::OnEnable() { PhysicsWorld2D::Current().AddCollider(*this); }

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider2D::SetTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    if (world_) world_->RefreshTrigger(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // A clean record already holds the owner found at the last refresh. A dirty one may be out of
    // date, so the parent chain is walked instead.
    if (record_ && !record_->dirty) return record_->owner ? record_->owner->rigidbody : nullptr;
    for (const GameObject* g = &GetGameObject(); g; g = g->ParentObject()) {
        Rigidbody2D* rb = detail::BodyOn(*g);
        if (rb && !rb->gone_ && !detail::IsBeingDestroyed(*rb)) return rb;
    }
    return nullptr;
}

}  // namespace engine
