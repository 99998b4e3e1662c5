/*
 * Drives the player's figure from frame updates, action calls, pick-ups and trigger contacts.
 * Update first keeps the current map right, then walks the figure by the joystick, or stops it
 * while an attack, a kiss or a cleared isActive holds it. Hit, Kiss and Radar share the gate in
 * CanAct, which needs both isActive and a game in play. Map changes go through ChangeMapTo,
 * whether they come from a trigger contact, FollowMapArea or MapManager's special maps.
 */
#include "game/flow/PlayerController.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/physics/Physics2D.h"
#include "game/characters/CharacterReports.h"
#include "game/characters/combat/CharacterAttack.h"
#include "game/characters/combat/CharacterKiss.h"
#include "game/characters/kinds/CharacterHuman_Player.h"
#include "game/characters/movement/CharacterMovementBase.h"
#include "game/characters/movement/CharacterVisual.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MapController.h"
#include "game/flow/MapManager.h"
#include "game/foundation/EventManager.h"

namespace {

// What a black-box check reads of the figure while a game scene runs.
nlohmann::json PlayerSection() {
    PlayerController* controller = PlayerController::Instance.Get();
    // Without a controller the section is a JSON null.
    if (!controller) return nullptr;
    engine::Vector3 p = controller->GetTransform().Position();
    auto* visual = controller->GetComponent<CharacterVisual>();
    CharacterAttack* attack = controller->Attack();
    CharacterHuman_Player* body = controller->Body();
    return {{"position", {p.x, p.y}},
            {"facing", visual && visual->IsFacingRight() ? "right" : "left"},
            {"weapon", WeaponTypeName(attack ? attack->AttackType() : WeaponType::Hand)},
            {"punched", body && body->ispunched}};
}

}  // namespace

void PlayerController::Awake() {
    Vantrix::Singleton<PlayerController>::Awake();
    engine::RunReport::AddSection("player", &PlayerSection);
}

void PlayerController::Start() {
    // Turns off collisions within layer 6 and between layers 6 and 8, for all objects on them.
    engine::Physics2D::IgnoreLayerCollision(6, 6);
    engine::Physics2D::IgnoreLayerCollision(6, 8);
    for (const auto& c : GetGameObject().Components()) {
        auto* body = dynamic_cast<const engine::Collider2D*>(c.get());
        // Triggers are skipped because only the solid body counts towards the width.
        if (!body || body->IsTrigger()) continue;
        for (const engine::ColliderPiece& piece : body->Pieces()) {
            // The farthest reach from the figure's origin on either side: a circle centred at x =
            // 0.1 with radius 0.4 gives 0.5.
            if (piece.circle) bodyHalfWidth_ = std::max(bodyHalfWidth_, std::abs(piece.center.x) + piece.radius);
            for (engine::Vector2 point : piece.points) bodyHalfWidth_ = std::max(bodyHalfWidth_, std::abs(point.x));
        }
    }
}

// Map areas tile the world, so a figure that crosses into the next area and turns back never
// begins a new contact with the one it returns to (it never stopped touching it). Once the current
// area no longer touches the body, the area that holds the figure becomes current.
void PlayerController::FollowMapArea() {
    constexpr float kSlack = 0.02f;  // contacts count touching shapes
    MapController* map = currentMap.Get();
    if (!map || !map->HasArea()) return;
    const engine::Vector3 p = GetTransform().Position();
    // With a half width of 0.5 the margin is 0.52, so an area ending at x = 10 stays current until
    // the figure is past 10.52.
    if (map->AreaReaches(p.x, bodyHalfWidth_ + kSlack)) return;
    // Searches only the layer the current map is on; layer 9, for example, gives the mask 512.
    const int mask = 1 << map->GetGameObject().Layer();
    for (engine::Collider2D* area : engine::Physics2D::OverlapCircleAll({p.x, p.y}, 0.01f, mask)) {
        auto* other = area->GetGameObject().GetComponent<MapController>();
        // If no other map holds the figure, as in a gap between areas, the current one stays.
        if (other && other != map) {
            ChangeMapTo(other);
            return;
        }
    }
}

bool PlayerController::CanAct() const {
    GamePlayManager* manager = GamePlayManager::Instance.Get();
    return isActive && manager && manager->GamePlayState() == GamePlayState::InGamePlay;
}

void PlayerController::Update() {
    // Runs before the state check, so the map follows the figure outside play too.
    FollowMapArea();
    GamePlayManager* manager = GamePlayManager::Instance.Get();
    if (!manager || manager->GamePlayState() != GamePlayState::InGamePlay) return;
    CharacterHuman_Player* body = characterHuman_Player.Get();
    // A punched figure gets neither a walk nor a stop from here.
    if (body && body->ispunched) return;
    CharacterMovementBase* movement = characterMovementBase.Get();
    if (!movement) return;
    CharacterAttack* attack = characterAttack.Get();
    CharacterKiss* kiss = characterKiss.Get();
    if ((attack && attack->attackAnimPlaying) || (kiss && kiss->isKissing) || !isActive) {
        movement->StopMovementAndAnim();
        return;
    }
    engine::Joystick* stick = joystick.Get();
    // Without a joystick the direction is zero.
    movement->Walk(stick ? stick->Direction() : engine::Vector2{});
}

void PlayerController::Hit() {
    if (!CanAct()) return;
    if (CharacterAttack* attack = characterAttack.Get()) attack->Attack();
}

void PlayerController::Kiss() {
    if (!CanAct()) return;
    if (CharacterKiss* kiss = characterKiss.Get()) kiss->DoKiss();
}

void PlayerController::Radar() {
    if (!CanAct()) return;
    // Closes the gate in CanAct, so a second press cannot drop another bomb, and makes Update stop
    // the figure. It stays closed until something sets isActive again, such as
    // SetCharacterActive(true).
    isActive = false;
    CharacterReports::Send(TrackingValueKey::UseNuclearBomb, 1);
    if (MapController* map = currentMap.Get(); map && map->GetMapName() == MapName::Meteori)
        CharacterReports::Send(TrackingValueKey::UseNuclearBombInMeteori, 1);
    NuclearBomb* bomb = nuclearBomb.Get();
    if (!bomb) return;
    engine::GameObject& dropped = bomb->GetGameObject();
    // Placed before it is activated, so it never appears at its old position.
    dropped.GetTransform().SetPosition(GetTransform().Position());
    dropped.SetActive(true);
    bomb->NuclearBombAction();
}

void PlayerController::SetCharacterActive(bool _isActive) {
    isActive = _isActive;
    if (CharacterVisual* visual = characterVisual.Get()) visual->CharacterVisiable(_isActive);
    // Stops the figure when it is shown as well as when it is hidden, so no earlier walk carries
    // on.
    if (CharacterMovementBase* movement = characterMovementBase.Get()) movement->StopMovementAndAnim();
}

void PlayerController::Collect(ObjectToolType objectToolType) {
    switch (objectToolType) {
        case ObjectToolType::Baseball: UseWeapon(WeaponType::BaseballBat); break;
        case ObjectToolType::Gun: UseWeapon(WeaponType::Gun); break;
        // The radar only raises an event; unlike the weapons, it leaves the attack type alone.
        case ObjectToolType::Rada: EventManager::OnCollectRadar->Invoke(); break;
    }
}

void PlayerController::UseWeapon(WeaponType weaponType) {
    if (CharacterAttack* attack = characterAttack.Get()) attack->SetAttackType(weaponType);
    OnPlayerUseWeapon->Invoke(weaponType);
}

void PlayerController::ChangeMapTo(MapController* mapController) {
    if (!mapController) return;
    // The old map is hidden before the new one is shown. If both are the same map, the reverse
    // order would leave it hidden.
    if (MapController* old = currentMap.Get()) old->ShowMap(false);
    if (MapManager* maps = MapManager::Instance.Get())
        maps->ChangeToMap(mapController);
    else
        mapController->ShowMap(true);  // without a camera side the map still becomes visible
    // Set last, so listeners to the leave and enter events still see the old map in CurrentMap().
    currentMap = mapController;
}

void PlayerController::OnTriggerEnter2D(engine::Collider2D& other) {
    MapController* map = other.GetGameObject().GetComponent<MapController>();
    // Touching the current map's area again must not raise its leave and enter events.
    if (map && map != currentMap.Get()) ChangeMapTo(map);
}
