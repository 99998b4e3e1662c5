#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/detail/BodyRecord.h"
#include "engine/physics/detail/Box2DMath.h"

namespace engine {

bool detail::IsSleeping(const Rigidbody2D& rigidbody) {
    return rigidbody.record_ && !rigidbody.record_->body->IsAwake();
}

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    detail::BodyRecord& rec = PhysicsWorld2D::Current().EnsureBody(*this);
    rec.body->SetEnabled(true);
    ++rec.proxyVersion;
}

void Rigidbody2D::OnDisable() {
    // Out of the simulation, colliders and all, until enabled again; the velocity is kept.
    if (!record_) return;
    record_->body->SetEnabled(false);
    ++record_->proxyVersion;
}

void Rigidbody2D::OnDestroy() {
    gone_ = true;
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    bodyType = type;
    if (!record_) {
        if (type == BodyType::Static) velocity_ = {};
        return;
    }
    record_->body->SetType(detail::ToB2(type));
    ++record_->proxyVersion;
    record_->ApplyMass();
}

Vector2 Rigidbody2D::Velocity() const {
    return record_ ? detail::FromB2(record_->body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (!record_) {
        if (bodyType != BodyType::Static) velocity_ = velocity;
        return;
    }
    record_->body->SetLinearVelocity(detail::ToB2(velocity));
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!record_) {
        // Not simulated yet: kept and handed over when the body is built.
        if (bodyType != BodyType::Dynamic) return;
        if (mode == ForceMode2D::Force)
            pendingForce_ += force;
        else
            velocity_ += force / (mass > 0 ? mass : 1.0f);
        return;
    }
    if (mode == ForceMode2D::Force)
        record_->body->ApplyForceToCenter(detail::ToB2(force), true);
    else
        record_->body->ApplyLinearImpulseToCenter(detail::ToB2(force), true);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (!record_) return;
    record_->body->SetGravityScale(scale);
    record_->body->SetAwake(true);  // a body at rest would not fall until something touched it
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation = freeze;
    if (!record_) return;
    record_->body->SetFixedRotation(freeze);
    record_->ApplyMass();  // Box2D recomputes the mass from the shapes here
}

}  // namespace engine
