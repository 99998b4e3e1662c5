// Whole plays of the game scene through the rocket, driven by scripted input as --input plays it:
// walking left into the launch site's rocket after GO, the take-off to the space map, then either dodging the meteor
// (the escape ends the game) or leaving the rocket in its path (the landing on the meteor map).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/ScriptedInput.h"
#include "game/endings/rocket/SpaceRocket.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MapController.h"
#include "game/flow/PlayerController.h"
#include "tests/e2e/GameScenePlay.h"
#include "tests/game/support/GameHarness.h"

namespace {

using nlohmann::json;

class RocketPlay : public e2e_testing::GameScenePlay {
protected:
    RocketPlay() : GameScenePlay("rocket-play") {}

    int Tracked(const char* key) { return Report()["trackingValues"][key].get<int>(); }
    MapName Map() { return PlayerController::Instance->CurrentMap()->GetMapName(); }
    engine::Vector3 PlayerPosition() { return PlayerController::Instance->GetTransform().Position(); }

    // The launch site's rocket, on its pad left of the start.
    SpaceRocket& TheMapsRocket() {
        SpaceRocket* found = nullptr;
        for (engine::GameObject* g : engine_->Scenes().ActiveScene().AllObjects())
            if (auto* rocket = g->GetComponent<SpaceRocket>(); rocket && !found) found = rocket;
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // Walks left into the rocket as docs/endings.md plays it (the woman shoved into the soldier and
    // both punched down, which takes his barrier away) and rides it up to the space map.
    void BoardAndTakeOff() {
        StartPlay();
        SpaceRocket& rocket = TheMapsRocket();
        Play(json::parse(R"([{"at": 0, "action": "joystick", "direction": [-1, 0], "duration": 5.6},
                             {"at": 1.2, "action": "key", "key": "J"}, {"at": 1.8, "action": "key", "key": "J"},
                             {"at": 2.4, "action": "key", "key": "J"}, {"at": 3.0, "action": "key", "key": "J"},
                             {"at": 3.6, "action": "key", "key": "J"}])"));
        ASSERT_TRUE(StepUntil([&] { return rocket.HasFlown(); }, 8 * 60));
        EXPECT_FALSE(PlayerController::Instance->isActive);
        ASSERT_TRUE(StepUntil([&] { return Map() == MapName::Space; }, 100));
        EXPECT_EQ(Tracked("SpaceRocketFlyUp"), 1);
    }

    bool Shown(const std::string& control) {
        engine::Transform* t = PlayerController::Instance->GetTransform().Parent()->Find("Controls/" + control);
        return t && t->GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(RocketPlay, InSpaceOnlyTheJoystickAndTheSteerHintShowAndTheButtonsReturnOnTheMeteor) {
    BoardAndTakeOff();
    EXPECT_TRUE(Shown("Joystick"));
    EXPECT_TRUE(Shown("SteerHint"));
    EXPECT_FALSE(Shown("AttackButton"));
    EXPECT_FALSE(Shown("KissButton"));
    EXPECT_FALSE(Shown("BombButton"));
    ASSERT_TRUE(StepUntil([&] { return Map() == MapName::Meteori; }, 5 * 60));
    EXPECT_FALSE(Shown("SteerHint"));
    EXPECT_TRUE(Shown("AttackButton"));
    EXPECT_TRUE(Shown("KissButton"));
    EXPECT_FALSE(Shown("BombButton")) << "still waiting for the radar";
}

TEST_F(RocketPlay, DodgingTheMeteorEscapesAndEndsTheGame) {
    BoardAndTakeOff();
    Play(json::parse(R"([{"at": 0.1, "action": "joystick", "direction": [1, 0], "duration": 0.8}])"));
    ASSERT_TRUE(StepUntil([&] { return Tracked("AvoidMeteori") == 1; }, 5 * 60 + 10));
    EXPECT_EQ(State(), GamePlayState::InGamePlay) << "the climb comes first";
    ASSERT_TRUE(StepUntil([&] { return State() == GamePlayState::EndGame; }, 2 * 60 + 10));
    EXPECT_EQ(Map(), MapName::Space);
}

TEST_F(RocketPlay, LeftInTheMeteorsPathTheRocketLandsAndPlayGoesOnThere) {
    BoardAndTakeOff();
    ASSERT_TRUE(StepUntil([&] { return Map() == MapName::Meteori; }, 5 * 60));
    ASSERT_TRUE(StepUntil([&] { return PlayerController::Instance->isActive; }, 2 * 60 + 10));
    const float x = PlayerPosition().x;
    Play(json::parse(R"([{"at": 0.05, "action": "joystick", "direction": [1, 0], "duration": 0.5}])"));
    Seconds(0.8);
    EXPECT_GT(PlayerPosition().x, x + 1.5f) << "the figure walks on the meteor";
    Seconds(3);
    EXPECT_EQ(State(), GamePlayState::InGamePlay) << "the meteor's arrival after the contact ends nothing";
    EXPECT_EQ(Tracked("AvoidMeteori"), 0);
}

}  // namespace
