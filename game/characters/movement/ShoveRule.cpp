/*
 * Stops a moving character from pushing one body into another. Gather must run first, to record
 * the widths of the scene's characters. Apply then finds the nearest body being shoved, checks
 * whether it has entered a third one, and if so moves it back to contact, with the shover behind
 * it, and clears the horizontal velocity of both. Bodies that appear or change size later are not
 * noticed until the next Gather.
 */
#include "game/characters/movement/ShoveRule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/characters/CharacterBase.h"

namespace {
constexpr float kTouch = 0.05f;  // bodies this close are in contact (the physics keeps a skin)
constexpr float kLevel = 1.0f;   // bodies whose feet differ more than this do not meet (a hop)
}  // namespace

// Measures from the object's origin to its farthest solid point, so an off-centre box from 0.1 to
// 0.5 counts as 0.5 on both sides. Colliders on child objects are not read.
float ShoveRule::HalfWidth(engine::GameObject& object) {
    float half = 0;
    for (const auto& c : object.Components()) {
        auto* body = dynamic_cast<const engine::Collider2D*>(c.get());
        if (!body || body->IsTrigger() || !body->Enabled()) continue;
        for (const engine::ColliderPiece& piece : body->Pieces()) {
            if (piece.circle) half = std::max(half, std::abs(piece.center.x) + piece.radius);
            for (engine::Vector2 point : piece.points) half = std::max(half, std::abs(point.x));
        }
    }
    // The absolute value is needed because a mirrored object has a negative x scale.
    return half * std::abs(object.GetTransform().LossyScale().x);
}

void ShoveRule::Collect(engine::GameObject& object, CharacterBase& self) {
    if (auto* character = object.GetComponent<CharacterBase>(); character && character != &self) {
        // A character without a solid collider is left out, but its children are still searched.
        if (const float half = HalfWidth(object); half > 0) bodies_.push_back({character, half});
    }
    engine::Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) Collect(t.GetChild(i)->GetGameObject(), self);
}

void ShoveRule::Gather(engine::Scene& scene, CharacterBase& self) {
    bodies_.clear();
    selfHalfWidth_ = HalfWidth(self.GetGameObject());
    for (const auto& root : scene.RootObjects()) Collect(*root, self);
}

void ShoveRule::Apply(CharacterBase& self) {
    auto* rb = self.GetComponent<engine::Rigidbody2D>();
    if (!rb || selfHalfWidth_ <= 0) return;
    const float vx = rb->Velocity().x;
    if (std::abs(vx) < 1e-3f) return;
    // Multiplying an x offset by dir gives the distance ahead, so the tests below serve both
    // directions.
    const float dir = vx > 0 ? 1.0f : -1.0f;
    engine::Transform& me = self.GetTransform();
    const engine::Vector3 at = me.Position();
    auto standing = [](const Body& b) {
        CharacterBase* c = b.character.Get();
        return c && !c->IsDeath() && c->GetGameObject().ActiveInHierarchy();
    };

    // The body the figure is shoving: alive, ahead and touching.
    const Body* shoved = nullptr;
    for (const Body& b : bodies_) {
        if (!standing(b)) continue;
        const engine::Vector3 p = b.character->GetTransform().Position();
        const float ahead = (p.x - at.x) * dir;
        if (ahead <= 0 || std::abs(p.y - at.y) > kLevel) continue;
        // This is the gap between the edges: with half-widths of 0.3 and centres 0.64 apart it is
        // 0.04, within kTouch, so the bodies are in contact.
        if (ahead - b.halfWidth - selfHalfWidth_ > kTouch) continue;
        if (!shoved || ahead < (shoved->character->GetTransform().Position().x - at.x) * dir) shoved = &b;
    }
    if (!shoved) return;

    // The nearest living body it has been pushed into, if any.
    engine::Transform& pushed = shoved->character->GetTransform();
    const engine::Vector3 q = pushed.Position();
    float stopAt = 0;
    bool blocked = false;
    for (const Body& b : bodies_) {
        if (&b == shoved || !standing(b)) continue;
        const engine::Vector3 p = b.character->GetTransform().Position();
        const float ahead = (p.x - q.x) * dir;
        // Zero passes here, unlike above: a body at the very same x as the shoved one still blocks
        // it.
        if (ahead < 0 || std::abs(p.y - q.y) > kLevel) continue;
        const float reach = b.halfWidth + shoved->halfWidth;
        if (ahead >= reach) continue;
        const float limit = p.x - dir * reach;
        // Keeps the limit farthest back against the push, so the shoved body clears the other
        // blockers too.
        if (!blocked || (limit - stopAt) * dir < 0) stopAt = limit;
        blocked = true;
    }
    if (!blocked) return;

    // Pushing right with half-widths of 0.3, the figure at 0, the shoved body at 0.6 and a blocker
    // at 1.0: reach is 0.6, so stopAt is 0.4 and mine becomes -0.2.
    pushed.SetPosition({stopAt, q.y, q.z});
    if (auto* body = shoved->character->GetComponent<engine::Rigidbody2D>())
        body->SetVelocity({0, body->Velocity().y});
    const float mine = stopAt - dir * (shoved->halfWidth + selfHalfWidth_);
    // The figure is only moved back against its push; one already behind that spot stays where it
    // is.
    if ((at.x - mine) * dir > 0) me.SetPosition({mine, at.y, at.z});
    rb->SetVelocity({0, rb->Velocity().y});
}
