#pragma once
// A small game world for the rocket and the bomb: a ground map with the rocket on its pad, the
// space and meteor maps as the game authors them, the map manager and camera rig, the player's
// figure with its controls and the bomb. Built on the characters' headless test engine (1/64 s).
#include <string>

#include "engine/input/Keyboard.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/endings/rocket/MeteoriController.h"
#include "game/endings/rocket/NuclearBomb.h"
#include "game/endings/rocket/SpaceRocket.h"
#include "game/endings/rocket/SpaceRocketController.h"
#include "game/endings/rocket/SpaceRocketDown.h"
#include "game/flow/MapController.h"
#include "game/flow/PlayerController.h"
#include "game/foundation/EventManager.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace rocket_test {

// Where the pieces stand: the ground rocket's pad 4 units right of the figure.
inline constexpr float kRocketX = 4.0f;

class RocketTest : public chars_test::CharacterTest {
protected:
    void SetUp() override {
        nlohmann::json player = chars_test::PlayerAt(0);
        player["overrides"] = {{{"component", "PlayerController"},
                                {"fields",
                                 {{"joystick", {{"ref", "controls"}, {"path", "Joystick"}, {"component", "Joystick"}}},
                                  {"currentMap", {{"ref", "map_1"}, {"component", "MapController"}}},
                                  {"nuclearBomb", {{"ref", "bomb"}, {"component", "NuclearBomb"}}}}}}};
        nlohmann::json space = {{"prefab", "prefabs/maps/Space.json"}, {"id", "space"}, {"transform", {{"position", {72, 40, 0}}}}};
        space["overrides"] = {{{"path", "SpaceRocket"},
                               {"component", "SpaceRocketController"},
                               {"fields", {{"joystick", {{"ref", "controls"}, {"path", "Joystick"}, {"component", "Joystick"}}}}}}};
        nlohmann::json maps = {{"prefab", "prefabs/managers/MapManager.json"}};
        maps["overrides"] = nlohmann::json::parse(R"([{"component": "MapManager", "fields": {
            "spaceMap": {"ref": "space", "component": "MapController"}, "spaceMapFollow": {"ref": "space", "path": "Follow"},
            "meteoriMap": {"ref": "meteori", "component": "MapController"}, "meteoriMapFollow": {"ref": "meteori", "path": "Follow"},
            "cameraConfiner": {"ref": "cameraRig", "component": "CameraConfiner2D"},
            "virtualCamera": {"ref": "cameraRig", "component": "VirtualCamera"}}}])");
        // The ground map stands so that its ground's top is the test ground's (y 0).
        Open({{{"prefab", "prefabs/maps/Map_1.json"}, {"id", "map_1"}, {"transform", {{"position", {0, 3.665, 0}}}}},
              space,
              {{"prefab", "prefabs/maps/Meteori.json"},
               {"id", "meteori"},
               {"transform", {{"position", {72, 80, 0}}}},
               {"children", {{{"prefab", "prefabs/rocket/LandingRocket.json"}, {"transform", {{"position", {-3, -3.665, 0}}}}}}}},
              {{"prefab", "prefabs/rocket/SpaceRocket.json"}, {"name", "Pad"}, {"transform", {{"position", {kRocketX, 0, 0}}}}},
              {{"prefab", "prefabs/rocket/NuclearBomb.json"}, {"id", "bomb"}},
              {{"prefab", "prefabs/managers/CameraRig.json"}, {"id", "cameraRig"}},
              maps,
              player,
              {{"prefab", "prefabs/controls/Controls.json"}, {"id", "controls"}, {"name", "Controls"}},
              {{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", 5}}}}}}}});
        Frames(2);
        ClearSounds();
    }
    void TearDown() override { engine::Keyboard::Current().ReleaseAll(); }

    PlayerController& Player() { return *PlayerController::Instance; }
    SpaceRocket& GroundRocket() { return Get<SpaceRocket>("Pad/Rocket"); }
    SpaceRocketController& Steered() { return Get<SpaceRocketController>("Space/SpaceRocket"); }
    engine::Rigidbody2D& SteeredBody() { return Get<engine::Rigidbody2D>("Space/SpaceRocket"); }
    MapName CurrentMap() { return Player().CurrentMap()->GetMapName(); }

    // The figure steps onto the ground rocket.
    // Frames run until the contact has been delivered (physics steps at 0.02 s, frames at 1/64 s), so
    // that a flight started by it is timed from the frame it began in.
    void TouchGroundRocket() {
        Find("Player").GetTransform().SetPosition({GroundRocket().GetTransform().Position().x, 0.0f, 0.0f});
        for (int i = 0; i < 4 && !GroundRocket().HasFlown(); ++i) Frames(1);
    }
    // Boards in play and flies all the way up to the space map.
    void ReachSpace() {
        SetPlayState(GamePlayState::InGamePlay);
        TouchGroundRocket();
        Seconds(1.5);
        ASSERT_EQ(CurrentMap(), MapName::Space);
    }
    void Hold(engine::Key key, double seconds) {
        engine::Keyboard::Current().Press(key);
        Seconds(seconds);
        engine::Keyboard::Current().Release(key);
    }
};

}  // namespace rocket_test
