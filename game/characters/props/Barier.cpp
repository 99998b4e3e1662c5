#include "game/characters/props/Barier.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kSwitchOffSeconds = 3.0f;
constexpr float kTurnSeconds = 1.0f;
constexpr int kTurns = 6;
}  // namespace

void Barier::Start() {
    rb2d = GetComponent<engine::Rigidbody2D>();
    // A hit that landed before this first frame has already set it flying.
    if (rb2d && !knocked_) rb2d->SetBodyType(engine::BodyType::Kinematic);
    // Barriers stacked or placed side by side must not knock each other about.
    int layer = engine::LayerMask::NameToLayer("Barrier");
    if (layer >= 0) engine::Physics2D::IgnoreLayerCollision(layer, layer);
}

void Barier::TakeHit(int, engine::Transform* _enemy) { TakePunch(_enemy); }

void Barier::TakePunch(engine::Transform* enemy) {
    engine::Debug::Log("Punch barier");
    knocked_ = true;
    // A hit may come before the first frame ran.
    if (!rb2d) rb2d = GetComponent<engine::Rigidbody2D>();
    if (engine::Rigidbody2D* body = rb2d.Get()) {
        body->SetBodyType(engine::BodyType::Dynamic);
        body->SetGravityScale(0.0f);
        float dx = enemy ? GetTransform().Position().x - enemy->Position().x : 0.0f;
        body->AddForce({dx >= 0.0f ? punchForce : -punchForce, punchForce}, engine::ForceMode2D::Force);
    }
    if (punchRotate)
        engine::Tweens::RotateLocal(GetTransform(), {0, 0, 360}, kTurnSeconds, engine::RotationMode::Beyond360)
            .SetEase(engine::Ease::Linear)
            .SetLoops(kTurns, engine::LoopType::Restart);
    StartRoutine(DelayOff());
}

engine::Routine Barier::DelayOff() {
    co_await engine::WaitRealSeconds(kSwitchOffSeconds);
    GetGameObject().SetActive(false);
}
