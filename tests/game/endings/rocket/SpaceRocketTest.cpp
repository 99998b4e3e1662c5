// Boarding the ground rocket and its take-off to the space map.
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "tests/game/endings/rocket/RocketTestSupport.h"

namespace rocket_test {
namespace {

// One row per condition for boarding. canActive is written to the rocket, byPlayer chooses who
// touches it, and flies is the outcome from which every expectation in the test is derived.
struct BoardingCase {
    const char* name;
    GamePlayState state;
    bool canActive;
    bool byPlayer;
    bool flies;
};

class BoardingTest : public RocketTest, public ::testing::WithParamInterface<BoardingCase> {};

TEST_P(BoardingTest, OnlyTheFigureInPlayBoardsARocketThatMayFly) {
    const BoardingCase& c = GetParam();
    SetPlayState(c.state);
    GroundRocket().canActive = c.canActive;
    const float y = GroundRocket().GetTransform().Position().y;
    if (c.byPlayer) {
        TouchGroundRocket();
    } else {
        // Another body with a collider is put on the pad in the figure's place. Its four frames,
        // 0.0625 s, equal the most that TouchGroundRocket waits, so the contact has the same time
        // to arrive.
        engine::GameObject& npc = engine::GameObject::Create("Npc");
        npc.GetTransform().SetPosition({kRocketX, 0.5f, 0.0f});
        npc.AddComponent<engine::Rigidbody2D>();
        npc.AddComponent<engine::CircleCollider2D>();
        Frames(4);
    }
    EXPECT_EQ(GroundRocket().HasFlown(), c.flies);
    EXPECT_EQ(Find("Player/Visual").ActiveSelf(), !c.flies) << "the boarded figure is hidden";
    EXPECT_EQ(Player().isActive, !c.flies);
    EXPECT_EQ(Tracked(TrackingValueKey::SpaceRocketFlyUp), c.flies ? 1 : 0);
    EXPECT_EQ(Find("Pad/Rocket/Fire").ActiveSelf(), c.flies);
    EXPECT_EQ(Sounds(), c.flies ? std::vector<std::string>{"SPACEROCKET"} : std::vector<std::string>{});
    // The flight takes 1.5 s, so by 1.6 s a rocket that took off has risen its full 15 units and
    // opened space, while any other still stands at its old height.
    Seconds(1.6);
    EXPECT_NEAR(GroundRocket().GetTransform().Position().y, c.flies ? y + 15.0f : y, 1e-3f);
    EXPECT_EQ(CurrentMap(), c.flies ? MapName::Space : MapName::Map_1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardingTest,
    ::testing::Values(BoardingCase{"InPlay", GamePlayState::InGamePlay, true, true, true},
                      BoardingCase{"Grounded", GamePlayState::InGamePlay, false, true, false},
                      BoardingCase{"BeforeGo", GamePlayState::FirstCutScene, true, true, false},
                      BoardingCase{"AfterTheEnd", GamePlayState::EndGame, true, true, false},
                      BoardingCase{"NotThePlayer", GamePlayState::InGamePlay, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RocketTest, TheTakeOffAcceleratesFifteenUpInOneAndAHalfSecondsThenOpensSpace) {
    SetPlayState(GamePlayState::InGamePlay);
    int opened = 0;
    // Counts the notification itself, so a second raise would be noticed even though the map would
    // look the same.
    EventManager::OnChangeToSpaceMap->Add([&] { ++opened; });
    const float y = GroundRocket().GetTransform().Position().y;
    TouchGroundRocket();
    // Half of the 1.5 s. The expected rise is 15 * 0.134, about 2 units; an even climb would
    // already be at 7.5.
    Seconds(0.75);
    // In-circ: at half time 1 - sqrt(1 - 0.25) of the way, slow off the pad.
    EXPECT_NEAR(GroundRocket().GetTransform().Position().y - y, 15.0f * 0.134f, 0.4f);
    EXPECT_EQ(opened, 0);
    // Now 1.45 s, just short of the end. The flight is 96 frames of 1/64 s, and the three frames
    // further down reach that point.
    Seconds(0.70);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(CurrentMap(), MapName::Map_1);
    Frames(3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CurrentMap(), MapName::Space);
    EXPECT_NEAR(GroundRocket().GetTransform().Position().y - y, 15.0f, 1e-3f) << "stays where it flew";
    EXPECT_TRUE(Steered().isActive) << "steering starts with the space map";
}

TEST_F(RocketTest, ARocketThatHasFlownCannotBeBoardedAgain) {
    ReachSpace();
    // The flag still allows a flight, so what refuses the second boarding can only be that the
    // rocket has already flown.
    ASSERT_TRUE(GroundRocket().canActive) << "a take-off leaves the flag set";
    // Boarding hid the figure and made it inactive. It is brought back first, or the contact would
    // be refused for that reason alone.
    Player().SetCharacterActive(true);
    Find("Player").GetTransform().SetPosition(GroundRocket().GetTransform().Position() + engine::Vector3{0, 1, 0});
    Frames(2);
    Seconds(2);
    EXPECT_TRUE(Find("Player/Visual").ActiveSelf());
    EXPECT_EQ(Tracked(TrackingValueKey::SpaceRocketFlyUp), 1);
    // A direct call passes by the contact check, so this shows that Fly itself refuses a second
    // flight.
    GroundRocket().Fly();
    EXPECT_EQ(Tracked(TrackingValueKey::SpaceRocketFlyUp), 1);
}

}  // namespace
}  // namespace rocket_test
