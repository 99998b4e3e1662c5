// The player's figure in the real game scene, driven by scripted input as --input plays it: the
// joystick before and after GO, the attack button on a character in reach, the kiss's stand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameRegistration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunReport.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/characters/CharacterHuman.h"
#include "game/flow/GamePlayManager.h"
#include "tests/e2e/GameScenePlay.h"
#include "tests/game/support/GameHarness.h"

namespace {

using nlohmann::json;

// Fixture for the figure's tests. Player() takes a new report at each call, so a value kept from
// before some frames, like x in the tests, stays the old one to compare with.
class CharsPlay : public e2e_testing::GameScenePlay {
protected:
    CharsPlay() : GameScenePlay("chars-play") {}

    json Player() { return Report()["player"]; }
    float PlayerX() { return Player()["position"][0].get<float>(); }
};

TEST_F(CharsPlay, BeforeGoTheJoystickMovesNothing) {
    Seconds(0.2);
    float x = PlayerX();
    Play(json::parse(R"([{"at": 0.05, "action": "joystick", "direction": [1, 0], "duration": 1.0}])"));
    // Outlasts the push, which ends at 0.05 + 1.0 = 1.05 s, so the whole of it has been played
    // before the position is compared.
    Seconds(1.3);
    EXPECT_EQ(State(), GamePlayState::FirstCutScene);
    EXPECT_NEAR(PlayerX(), x, 0.01f);
    EXPECT_EQ(Player()["facing"], "left");
}

TEST_F(CharsPlay, AfterGoTheJoystickRightForASecondWalksAboutFourUnitsAndFacesRight) {
    StartPlay();
    float x = PlayerX();
    Play(json::parse(R"([{"at": 0.05, "action": "joystick", "direction": [1, 0], "duration": 1.0}])"));
    Seconds(1.4);
    // One second of pushing at about 4 units a second. The tolerance of 0.25 units is worth
    // roughly a sixteenth of a second of walking, which leaves room for a few frames at either
    // end.
    EXPECT_NEAR(PlayerX() - x, 4.0f, 0.25f);
    EXPECT_EQ(Player()["facing"], "right");
    EXPECT_EQ(Player()["weapon"], "Hand");
    EXPECT_EQ(Player()["punched"], false);
}

TEST_F(CharsPlay, TheAttackButtonHitsACharacterInReach) {
    StartPlay();
    // A person a step in front of the figure, which faces left.
    engine::GameObject& target = engine::GameObject::CreateDeferred("Target", nullptr, nullptr);
    // The target is built deferred: layer, components, their values and the position are all set
    // before ActivateCreated, so it never takes part in the scene half configured.
    target.SetLayer(6);
    auto& body = static_cast<engine::Rigidbody2D&>(target.AddComponentDeferred(std::make_unique<engine::Rigidbody2D>()));
    body.freezeRotation = true;
    auto& shape = static_cast<engine::CapsuleCollider2D&>(
        target.AddComponentDeferred(std::make_unique<engine::CapsuleCollider2D>()));
    shape.size = {0.7f, 1.9f};
    // Half the height of 1.9, which puts the capsule's lower end at the object's origin, its feet.
    shape.offset = {0, 0.95f};
    auto& person = static_cast<CharacterHuman&>(target.AddComponentDeferred(std::make_unique<CharacterHuman>()));
    person.characterStat = {3, 1, 2};
    // The figure faces left, so the target stands at a smaller x, at the figure's own height.
    target.GetTransform().SetPosition({PlayerX() - 1.5f, Player()["position"][1].get<float>(), 0});
    target.ActivateCreated();
    Play(json::parse(R"([{"at": 0.05, "action": "tap", "target": "World/PlayerSet/Controls/AttackButton"}])"));
    Seconds(0.5);
    EXPECT_EQ(person.characterStat.health, 2);
    EXPECT_EQ(Report()["trackingValues"]["PlayerHit"], 1);
    int blood = 0;
    // Only active objects count, so an inactive one with the same name does not spoil the result
    // of one effect per hit.
    for (auto* g : engine_->Scenes().ActiveScene().AllObjects())
        if (g->name == "BloodVfx" && g->ActiveInHierarchy()) ++blood;
    EXPECT_EQ(blood, 1);
}

TEST_F(CharsPlay, TheKissButtonHoldsTheFigureForThreeQuartersOfASecond) {
    StartPlay();
    float x = PlayerX();
    // The joystick is pushed while the kiss is still on and held until 0.1 + 1.0 = 1.1 s, past the
    // kiss's end, so one script shows both the standing and the walking.
    Play(json::parse(R"([{"at": 0.05, "action": "tap", "target": "World/PlayerSet/Controls/KissButton"},
                         {"at": 0.1, "action": "joystick", "direction": [1, 0], "duration": 1.0}])"));
    Seconds(0.8);
    EXPECT_NEAR(PlayerX(), x, 0.05f) << "stands while kissing";
    Seconds(0.6);
    // The kiss starts at about 0.05 s and lasts 0.75 s, so walking begins near 0.82 s with a
    // little delay for frames. That leaves 1.1 - 0.82 = 0.28 s at 4 units a second, about 1.12
    // units.
    EXPECT_NEAR(PlayerX() - x, 4.0f * (1.1f - 0.82f), 0.25f) << "walks once the kiss is over";
}

}  // namespace
