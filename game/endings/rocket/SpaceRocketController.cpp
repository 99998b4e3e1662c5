/*
 * Steers the rocket on the space map and settles how its flight ends. Events drive it: the map's
 * opening switches steering on, a contact raises the hit event that this class also listens to,
 * and a report of a miss starts the climb away. isActive gates both steering and contacts.
 */
#include "game/endings/rocket/SpaceRocketController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharacterReports.h"
#include "game/endings/rocket/MeteoriController.h"
#include "game/endings/rocket/RocketEnd.h"
#include "game/flow/MapManager.h"
#include "game/foundation/EventManager.h"

void SpaceRocketController::OnEnable() {
    EventManager::OnChangeToSpaceMap->Add(this, &SpaceRocketController::OnActive);
    EventManager::OnSpaceRocketCollidMeteori->Add(this, &SpaceRocketController::OnCollidMeteori);
    EventManager::OnSpaceRocketNotCollidMeteori->Add(this, &SpaceRocketController::OnNotCollidMeteori);
}

// Mirrors OnEnable handler by handler; a handler added there needs its removal here, or the event
// keeps a disabled component on its list.
void SpaceRocketController::OnDisable() {
    EventManager::OnChangeToSpaceMap->Remove(this, &SpaceRocketController::OnActive);
    EventManager::OnSpaceRocketCollidMeteori->Remove(this, &SpaceRocketController::OnCollidMeteori);
    EventManager::OnSpaceRocketNotCollidMeteori->Remove(this, &SpaceRocketController::OnNotCollidMeteori);
}

void SpaceRocketController::Start() { rb = GetComponent<engine::Rigidbody2D>(); }

engine::Rigidbody2D* SpaceRocketController::Body() {
    // Looked up on demand, so Walk and StopSteering also work before Start has filled rb.
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
    return rb.Get();
}

void SpaceRocketController::Update() {
    if (!isActive) return;
    engine::Joystick* stick = joystick.Get();
    Walk(stick ? stick->Direction() : engine::Vector2{});
}

void SpaceRocketController::Walk(engine::Vector2 dir) {
    engine::Rigidbody2D* body = Body();
    if (!body) return;
    body->SetVelocity({dir.x * movementSpeed, body->Velocity().y});
}

void SpaceRocketController::StopSteering() {
    isActive = false;
    // The body keeps its last velocity once Walk is no longer called, so the sideways part is
    // zeroed here.
    if (engine::Rigidbody2D* body = Body()) body->SetVelocity({0.0f, body->Velocity().y});
}

void SpaceRocketController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isActive) return;
    // Raising the event brings the hit back to OnCollidMeteori and also tells other listeners.
    if (other.GetGameObject().GetComponent<MeteoriController>()) EventManager::OnSpaceRocketCollidMeteori->Invoke();
}

void SpaceRocketController::OnActive() { isActive = true; }

void SpaceRocketController::OnCollidMeteori() {
    if (!RocketEnd::InPlay()) return;
    StopSteering();
    if (MapManager* maps = MapManager::Instance.Get()) maps->ChangeToMeteoriMap();
    wasCollidMeteori = true;
}

void SpaceRocketController::OnNotCollidMeteori() {
    // A hit rules out the climb, even if the meteor reports a miss afterwards.
    if (wasCollidMeteori || escaped_ || !RocketEnd::InPlay()) return;
    escaped_ = true;
    StopSteering();
    CharacterReports::Send(TrackingValueKey::AvoidMeteori, 1);
    engine::Transform& t = GetTransform();
    // From y 1 the rocket rises to 21 at a steady 10 units per second, and the game ends only on
    // arrival.
    engine::Tweens::MoveY(t, t.Position().y + 20.0f, 2.0f).SetEase(engine::Ease::Linear).OnComplete([] { RocketEnd::EndGame(); });
}
