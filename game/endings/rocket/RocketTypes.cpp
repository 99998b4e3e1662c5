/*
 * Binds the rocket classes to the type registry, giving each component a text name and listing the
 * fields and methods that can be reached by name. The rocket, landing and background classes
 * declare the function as a friend, which is what lets it take the addresses of their private
 * fields.
 */
#include "game/endings/rocket/RocketTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/input/Joystick.h"
#include "game/endings/rocket/MeteoriController.h"
#include "game/endings/rocket/NuclearBomb.h"
#include "game/endings/rocket/SpaceBackgroundScroll.h"
#include "game/endings/rocket/SpaceRocket.h"
#include "game/endings/rocket/SpaceRocketController.h"
#include "game/endings/rocket/SpaceRocketDown.h"

namespace game {

void RegisterRocketTypes(engine::TypeRegistry& r) {
    // canActive and hasFlown_ are not listed, so a rocket starts with the values set in its class:
    // able to fly and not yet flown.
    r.RegisterComponent<SpaceRocket>("SpaceRocket").Field("fire", &SpaceRocket::fire).Method("Fly", &SpaceRocket::Fly);
    r.RegisterComponent<SpaceRocketController>("SpaceRocketController")
        .Field("isActive", &SpaceRocketController::isActive)
        .Field("movementSpeed", &SpaceRocketController::movementSpeed)
        .Field("joystick", &SpaceRocketController::joystick)
        .Method("OnActive", &SpaceRocketController::OnActive)
        .Method("OnCollidMeteori", &SpaceRocketController::OnCollidMeteori)
        .Method("OnNotCollidMeteori", &SpaceRocketController::OnNotCollidMeteori);
    r.RegisterComponent<MeteoriController>("MeteoriController")
        .Field("target", &MeteoriController::target)
        .Method("MeteoriMove", &MeteoriController::MeteoriMove);
    // Landed is not listed: it is reached only when the move begun by OnChangeToMeteoriMap
    // completes.
    r.RegisterComponent<SpaceRocketDown>("SpaceRocketDown")
        .Field("target", &SpaceRocketDown::target)
        .Field("fire", &SpaceRocketDown::fire)
        .Method("OnChangeToMeteoriMap", &SpaceRocketDown::OnChangeToMeteoriMap);
    // Only the speeds are bound; the running offsets start at zero in the class.
    r.RegisterComponent<SpaceBackgroundScroll>("SpaceBackgroundScroll")
        .Field("scrollSpeed_Y", &SpaceBackgroundScroll::scrollSpeed_Y)
        .Field("scrollSpeed_X", &SpaceBackgroundScroll::scrollSpeed_X);
    r.RegisterComponent<NuclearBomb>("NuclearBomb")
        .Field("radar", &NuclearBomb::radar)
        .Field("bomb", &NuclearBomb::bomb)
        .Method("NuclearBombAction", &NuclearBomb::NuclearBombAction);
}

}  // namespace game
