// The steered rocket on the space map, the meteor's flight, the escape and the landing on the
// meteor map.
#include "engine/core/Transform.h"
#include "game/flow/MapManager.h"
#include "tests/game/endings/rocket/RocketTestSupport.h"

namespace rocket_test {
namespace {

class SpaceFlightTest : public RocketTest {
protected:
    engine::Vector3 SteeredPosition() { return Position("Space/SpaceRocket"); }
    engine::Transform& Meteor() { return Find("Space/Meteori").GetTransform(); }
    // Runs frames until the condition holds, at most `seconds`; true when it held.
    template <class F>
    bool RunUntil(F done, double seconds) {
        // The condition is tested before each frame, so one that already holds costs no frames.
        // The limit is cut down to whole frames: 5.1 s at 1/64 s is 326.4, so at most 326 run.
        for (long long i = 0; i < static_cast<long long>(seconds / chars_test::kStep) && !done(); ++i) Frames(1);
        // Asked once more after the loop, so that a condition which comes true in the very last
        // frame still counts.
        return done();
    }
};

// velocityX is the sideways speed expected while the key is held; 0 for the vertical keys, which
// must leave the rocket where it is.
struct SteerCase {
    const char* name;
    engine::Key key;
    float velocityX;
};

class SteeringTest : public SpaceFlightTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteeringTest, TheJoystickSteersSidewaysOnly) {
    ReachSpace();
    const engine::Vector3 start = SteeredPosition();
    // The key stays down to the end of the test, because the velocity is read while steering;
    // TearDown releases it.
    engine::Keyboard::Current().Press(GetParam().key);
    // At 6 units per second a full 0.25 s would give 1.5 units. The 0.22 s that really count give
    // about 1.32, which the 0.3 tolerance below allows.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(SteeredBody().Velocity().x, GetParam().velocityX);
    EXPECT_FLOAT_EQ(SteeredBody().Velocity().y, 0.0f);
    // Physics steps every 0.02 s and the key reaches the joystick a frame late: about 0.22 s of motion.
    EXPECT_NEAR(SteeredPosition().x - start.x, GetParam().velocityX * 0.25f, 0.3f);
    EXPECT_NEAR(SteeredPosition().y, start.y, 1e-4f) << "up and down do nothing";
}

INSTANTIATE_TEST_SUITE_P(Keys, SteeringTest,
                         ::testing::Values(SteerCase{"Right", engine::Key::RightArrow, 6.0f},
                                           SteerCase{"Left", engine::Key::LeftArrow, -6.0f},
                                           SteerCase{"Up", engine::Key::UpArrow, 0.0f},
                                           SteerCase{"Down", engine::Key::DownArrow, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpaceFlightTest, SteeringWaitsForTheSpaceMap) {
    SetPlayState(GamePlayState::InGamePlay);
    const float x = SteeredPosition().x;
    Hold(engine::Key::RightArrow, 0.3);
    EXPECT_FALSE(Steered().isActive);
    // Compared exactly: before the space map opens, a held key may not move the rocket at all.
    EXPECT_EQ(SteeredPosition().x, x);
}

TEST_F(SpaceFlightTest, AMeteorContactCountsOnlyWhileSteering) {
    int contacts = 0;
    EventManager::OnSpaceRocketCollidMeteori->Add([&] { ++contacts; });
    const engine::Vector3 away = Meteor().Position();
    // 1.5 units above the rocket is near enough for the two to touch, as the second half of the
    // test shows with the same placing.
    Meteor().SetPosition(SteeredPosition() + engine::Vector3{0, 1.5f, 0});
    Seconds(0.1);
    EXPECT_EQ(contacts, 0) << "steering is off until the space map opens";
    // The meteor is taken away and given 0.1 s, about five physics steps, so that putting it back
    // begins a new contact instead of continuing the old one.
    Meteor().SetPosition(away);
    Seconds(0.1);
    // Steering is switched on directly, without a map change, so it is the only thing that differs
    // between the two contacts.
    Steered().OnActive();
    Meteor().SetPosition(SteeredPosition() + engine::Vector3{0, 1.5f, 0});
    Seconds(0.1);
    EXPECT_EQ(contacts, 1);
}

TEST_F(SpaceFlightTest, HittingTheMeteorInPlayLandsTheFigureHalfAUnitBelowTheTarget) {
    ReachSpace();
    // Left alone, the rocket sits in the meteor's path.
    ASSERT_TRUE(RunUntil([&] { return CurrentMap() == MapName::Meteori; }, 4.5));
    EXPECT_FALSE(Steered().isActive);
    EXPECT_TRUE(Steered().WasCollidMeteori());
    EXPECT_EQ(SteeredBody().Velocity().x, 0.0f);
    const float x = SteeredPosition().x;
    Hold(engine::Key::RightArrow, 0.2);
    EXPECT_EQ(SteeredPosition().x, x) << "no steering after the contact";
    // The sounds are emptied 0.2 s after the contact, so the single SPACEROCKET expected below was
    // played later than that, during the descent.
    ClearSounds();

    const engine::Vector3 target = Position("Meteori/LandingSite/LandingTarget");
    // With the 0.2 s of held key above, this is 1.95 s after the map changed. The next 0.05 s
    // completes 2 s, so the two groups of checks close in on the landing's length from both sides.
    Seconds(1.75);
    EXPECT_FALSE(Find("Player/Visual").ActiveSelf()) << "still coming down";
    EXPECT_TRUE(Find("Meteori/LandingSite/LandingRocket/Fire").ActiveSelf());
    Seconds(0.05);
    EXPECT_TRUE(Find("Player/Visual").ActiveSelf());
    EXPECT_TRUE(Player().isActive);
    // The figure was hidden since take-off and reappears at the target. Its y gets a wider
    // tolerance than its x, while the landing rocket itself must stand at the target's height.
    EXPECT_NEAR(Position("Player").x, target.x, 1e-4f);
    EXPECT_NEAR(Position("Player").y, target.y - 0.5f, 0.05f);
    EXPECT_NEAR(Position("Meteori/LandingSite/LandingRocket").y, target.y, 1e-4f);
    EXPECT_FALSE(Find("Meteori/LandingSite/LandingRocket/Fire").ActiveSelf());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"SPACEROCKET"});

    // The meteor flies on and arrives: nothing more happens.
    const engine::Vector3 rocket = SteeredPosition();
    Seconds(2.5);
    // Exact equality shows that the meteor really reached its target, so the checks after it do
    // cover an arrival that follows a contact.
    EXPECT_EQ(Meteor().Position().y, Position("Space/MeteoriTarget").y);
    // The arrival must not be counted as a dodge, and the climb that would end the game must not
    // start either.
    EXPECT_EQ(Tracked(TrackingValueKey::AvoidMeteori), 0);
    EXPECT_EQ(GamePlayManager::Instance->GamePlayState(), GamePlayState::InGamePlay);
    EXPECT_EQ(SteeredPosition().y, rocket.y);
    EXPECT_EQ(CurrentMap(), MapName::Meteori);
}

TEST_F(SpaceFlightTest, DodgingTheMeteorClimbsTwentyInTwoSecondsAndEndsTheGame) {
    ReachSpace();
    engine::Keyboard::Current().Press(engine::Key::RightArrow);  // held through the escape
    // The avoid count serves as the signal of the meteor's arrival, so the loop stops in the frame
    // the escape begins and the climb below is timed from there.
    ASSERT_TRUE(RunUntil([&] { return Tracked(TrackingValueKey::AvoidMeteori) == 1; }, 5.1));
    EXPECT_FALSE(Steered().isActive);
    EXPECT_EQ(SteeredBody().Velocity().x, 0.0f) << "no sideways drift once steering has ended";
    const engine::Vector3 start = SteeredPosition();
    Seconds(1);
    // Half the height at half the time: the climb runs at an even speed, unlike the ground
    // rocket's take-off, which starts slowly.
    EXPECT_NEAR(SteeredPosition().y - start.y, 10.0f, 0.1f);
    EXPECT_NEAR(SteeredPosition().x, start.x, 1e-4f);
    EXPECT_EQ(GamePlayManager::Instance->GamePlayState(), GamePlayState::InGamePlay);
    // Together 2.02 s, just past the end of the climb. The state was still InGamePlay at 1 s, so
    // the game ends with the climb and not with the dodge.
    Seconds(1.02);
    EXPECT_NEAR(SteeredPosition().y - start.y, 20.0f, 1e-3f);
    EXPECT_EQ(GamePlayManager::Instance->GamePlayState(), GamePlayState::EndGame);
    EXPECT_EQ(CurrentMap(), MapName::Space);
    // A second report of the meteor does not count or climb again.
    Steered().OnNotCollidMeteori();
    EXPECT_EQ(Tracked(TrackingValueKey::AvoidMeteori), 1);
}

TEST_F(SpaceFlightTest, AfterTheGameHasEndedNeitherContactNorArrivalChangesAnything) {
    ReachSpace();
    // Set after ReachSpace, because boarding itself needs the InGamePlay state.
    SetPlayState(GamePlayState::EndGame);  // the clock ran out while steering
    Seconds(5.1);
    // The meteor still flies its whole way; only the consequences of its contact and arrival
    // depend on the play state.
    EXPECT_EQ(Meteor().Position().x, Position("Space/MeteoriTarget").x);
    EXPECT_EQ(CurrentMap(), MapName::Space) << "no landing";
    EXPECT_TRUE(Steered().isActive) << "steering is not stopped";
    EXPECT_FALSE(Steered().WasCollidMeteori());
    EXPECT_EQ(Tracked(TrackingValueKey::AvoidMeteori), 0);
    const float y = SteeredPosition().y;
    // Longer than the 2 s an escape takes, so a climb started by the arrival would show.
    Seconds(2.1);
    EXPECT_EQ(SteeredPosition().y, y) << "no escape";
}

TEST_F(SpaceFlightTest, DisabledPiecesHearNoMapChange) {
    SetPlayState(GamePlayState::InGamePlay);
    auto& meteor = Get<MeteoriController>("Space/Meteori");
    auto& lander = Get<SpaceRocketDown>("Meteori/LandingSite/LandingRocket");
    // All three are disabled before either map change is raised, so none may react to a
    // notification that it would otherwise act on.
    Steered().SetEnabled(false);
    meteor.SetEnabled(false);
    lander.SetEnabled(false);
    const engine::Vector3 meteorAt = Meteor().Position();
    const engine::Vector3 landerAt = Position("Meteori/LandingSite/LandingRocket");
    const float playerX = Position("Player").x;
    // Both changes are raised in the same frame: the first would start the steering and the
    // meteor, the second the landing.
    MapManager::Instance->ChangeToSpaceMap();
    MapManager::Instance->ChangeToMeteoriMap();
    // Longer than the 2 s landing, so a lander that had heard the change would be down by now and
    // would have moved the figure.
    Seconds(2.5);
    EXPECT_FALSE(Steered().isActive);
    EXPECT_EQ(Meteor().Position().x, meteorAt.x);
    EXPECT_EQ(Position("Meteori/LandingSite/LandingRocket").y, landerAt.y);
    EXPECT_NEAR(Position("Player").x, playerX, 0.01f) << "no landing put the figure on the meteor";

    // Enabling the pieces again must restore their listening. The lander stays disabled, since
    // only the space map is opened from here on.
    Steered().SetEnabled(true);
    meteor.SetEnabled(true);
    MapManager::Instance->ChangeToSpaceMap();
    Seconds(0.5);
    EXPECT_TRUE(Steered().isActive);
    EXPECT_NE(Meteor().Position().x, meteorAt.x);
}

}  // namespace
}  // namespace rocket_test
