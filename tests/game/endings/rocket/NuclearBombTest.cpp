// The bomb dropped by the radar action: counted by map, flown to the radar mark in 4 s, ending the
// game when it lands unless the clock got there first.
#include "engine/core/Transform.h"
#include "tests/game/endings/rocket/RocketTestSupport.h"

namespace rocket_test {
namespace {

struct BombCase {
    const char* name;
    const char* map;  // the map the figure is in when the bomb is dropped
    // Counted on top of UseNuclearBomb, which is 1 on both maps.
    int inMeteori;    // UseNuclearBombInMeteori counted
};

class BombCountTest : public RocketTest, public ::testing::WithParamInterface<BombCase> {};

TEST_P(BombCountTest, TheLaunchIsCountedWithTheMeteorMapApart) {
    // Radar needs a game in progress: after EndGame it counts no bomb, as the last test shows.
    SetPlayState(GamePlayState::InGamePlay);
    // The map must be set before the launch, because the count depends on where the figure is at
    // that moment.
    Player().ChangeMapTo(&Get<MapController>(GetParam().map));
    Player().Radar();
    EXPECT_EQ(Tracked(TrackingValueKey::UseNuclearBomb), 1);
    EXPECT_EQ(Tracked(TrackingValueKey::UseNuclearBombInMeteori), GetParam().inMeteori);
}

// The function turns each case's name into the test's suffix. GoogleTest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Maps, BombCountTest,
                         ::testing::Values(BombCase{"GroundMap", "Map_1", 0}, BombCase{"MeteorMap", "Meteori", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RocketTest, TheBombFliesFromTheFigureToTheRadarMarkForFourSecondsAndEndsTheGame) {
    SetPlayState(GamePlayState::InGamePlay);
    Find("Player").GetTransform().SetPosition({-3, 0, 0});
    Frames(1);
    ASSERT_FALSE(Find("NuclearBomb").ActiveSelf());
    Player().Radar();
    const engine::Vector3 dropped = Position("Player");
    EXPECT_TRUE(Find("NuclearBomb").ActiveSelf());
    EXPECT_NEAR(Position("NuclearBomb").x, dropped.x, 1e-4f);
    EXPECT_NEAR(Position("NuclearBomb").y, dropped.y, 1e-4f);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Radar countdown"});
    // Both places are read right after the launch, before a frame moves the bomb, so start is the
    // true beginning of the flight.
    const engine::Vector3 mark = Position("NuclearBomb/RadarMark");
    const engine::Vector3 start = Position("NuclearBomb/Bomb");
    Seconds(2);
    const engine::Vector3 midway = Position("NuclearBomb/Bomb");
    // Loose bounds that ask only for a bomb well clear of both ends after 2 s. They don't fix the
    // exact course or speed, but they need the mark to lie more than 1.5 above the start.
    EXPECT_GT(midway.y, start.y + 1.0f);
    EXPECT_LT(midway.y, mark.y - 0.5f);
    // Brings the flight to 3.95 s, just short of landing. The next 0.06 s carries it to 4.01 s,
    // past the 4 s mark.
    Seconds(1.95);
    EXPECT_EQ(GamePlayManager::Instance->GamePlayState(), GamePlayState::InGamePlay) << "still in the air";
    Seconds(0.06);
    EXPECT_EQ(GamePlayManager::Instance->GamePlayState(), GamePlayState::EndGame);
    EXPECT_NEAR(Position("NuclearBomb/Bomb").x, mark.x, 1e-4f);
    EXPECT_NEAR(Position("NuclearBomb/Bomb").y, mark.y, 1e-4f);
    EXPECT_TRUE(Find("NuclearBomb/Bomb").ActiveInHierarchy()) << "the bomb stays shown";
}

TEST_F(RocketTest, WhenTheClockRunsOutFirstTheLandingChangesNothing) {
    SetPlayState(GamePlayState::InGamePlay);
    Player().Radar();
    Seconds(2);
    // Stands in for the clock, ending the game with the bomb halfway through its flight.
    SetPlayState(GamePlayState::EndGame);
    // Takes the flight to 4.5 s in all, so the landing falls within this wait and meets a game
    // that has already ended.
    Seconds(2.5);
    EXPECT_EQ(GamePlayManager::Instance->GamePlayState(), GamePlayState::EndGame);
    EXPECT_EQ(Tracked(TrackingValueKey::UseNuclearBomb), 1);
    Player().Radar();
    EXPECT_EQ(Tracked(TrackingValueKey::UseNuclearBomb), 1) << "no second bomb after the end";
}

}  // namespace
}  // namespace rocket_test
