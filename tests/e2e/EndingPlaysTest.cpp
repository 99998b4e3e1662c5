// One scripted play per ending on the authored maps, from the home menu of a first launch to the
// home menu again: the ending must be the one saved in "UnlockedEndings" and the earth-and-meteor
// sequence the one its outcome plays. Times in the scripts are game seconds after GO; the player
// starts in the middle of Map_1 facing left and walks 4 units a second; J attacks, K kisses, B drops
// the bomb. The pieces these plays use (docs/endings.md, "How each ending is reached"): left of the
// start a woman (3 away), the soldier keeping the rocket's barrier and the rocket (14); right of it
// the laboratory (3 away) and two parked cars (7 and 11); at the checkpoint (Map_2) the white dog
// (21) and its seated keeper (24). The figure shoves the one body it walks into and stops when that
// body meets another.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/EndingPlay.h"
#include "tests/e2e/PlayScript.h"
#include "tests/support/GameProcess.h"

namespace {

using ending_plays::EndingPlay;
using ending_plays::Outcome;
using nlohmann::json;

using play_script::BoardTheRocket;
using play_script::kBoard;
using play_script::Press;
using play_script::Punches;
using play_script::Script;
using play_script::TakeTheRadar;
using play_script::Walk;

// Walk right from x to the white dog at the checkpoint (21) and kill it (three punches); its
// keeper comes running and is within reach from at + 7. A chasing keeper takes kisses without
// stopping: they only count.
json KillTheWhiteDog(double at, double x = 0) {
    const double walk = 4.7 + x / -4.0;
    return Script({Walk(at, 1, walk), Punches(at + walk + 0.2, 4)});
}

// The white dog killed from x, then its keeper kissed as he comes running. Stopped by the white
// dog, the figure cannot reach a seated keeper, and a kiss would go to the dog. His blows then
// knock the figure left; holding right against them to the end keeps it at the checkpoint, where
// his bat finds no one else and the rocket stays far (let go, the 60-s game ends in the rocket).
json KissTheChasingKeeper(double at, double x = 0) {
    const double reach = 7.5 + x / -4.0;
    return Script({KillTheWhiteDog(at, x), Press(at + reach, "K"), Walk(at + reach + 0.7, 1, 60)});
}

struct EndingCase {
    std::string ending;
    Outcome outcome;
    float clockSeconds;  // the game's length for this play
    json script;         // actions after GO
};

// Whether the game ends before its clock runs out (the bomb landing, the rocket escaping).
bool EndsEarly(const std::string& ending) {
    return ending == "Co_suicide" || ending == "WhatIsThat" || ending == "EscapeAlone";
}

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.ending; }

std::vector<EndingCase> Cases() {
    return {
        // Nothing done: the clock runs out.
        {"NormalEnd", Outcome::MeteoriCollid, 3, json::array()},
        // The two parked cars right of the start, four punches each.
        {"Environmentalist", Outcome::MeteoriCollid, 10,
         Script({Walk(0, 1, 1.5), Punches(1.8, 5), Walk(4.8, 1, 1.0), Punches(6.1, 5)})},
        // The radar from the laboratory, then the bomb on the ground.
        {"Co_suicide", Outcome::NuclearToEarth, 30, Script({TakeTheRadar(0), Press(7.5, "B")})},
        // The radar, the rocket, the meteor met (no steering), the landing, the bomb on the meteor.
        {"WhatIsThat", Outcome::NuclearToMeteori, 40,
         Script({TakeTheRadar(0), BoardTheRocket(7.5, 0.75), Press(7.5 + 0.75 + kBoard + 1.5 + 3.0 + 2.5, "B"),
                 Press(7.5 + 0.75 + kBoard + 1.5 + 3.0 + 3.5, "B")})},
        // The rocket, the meteor met; the clock runs out on the meteor.
        {"MeteorExplosion", Outcome::MeteoriCollid, 20, BoardTheRocket(0)},
        // The rocket, steered right in space: the meteor misses.
        {"EscapeAlone", Outcome::MeteoriCollid, 30, Script({BoardTheRocket(0), Walk(kBoard + 1.7, 1, 2.5)})},
        // The white dog kissed: it follows to the end.
        {"DogLover", Outcome::MeteoriCollid, 10, Script({Walk(0, 1, 4.7), Press(5.0, "K")})},
        // The woman a step to the left, two punches.
        {"Murderer", Outcome::MeteoriCollid, 6, Script({Walk(0, -1, 0.2), Punches(0.4, 3)})},
        // The woman and the soldier shoved together and punched down (he strikes back), then the
        // white dog and its keeper, who comes running.
        {"TrashyMurderer", Outcome::MeteoriCollid, 40,
         Script({Walk(0, -1, 2.2), Punches(1.2, 5), KillTheWhiteDog(4.5, -5.0), Punches(13.5, 8)})},
        // The woman kissed.
        {"HappyLastTime", Outcome::MeteoriCollid, 5, Script({Walk(0, -1, 0.2), Press(0.4, "K")})},
        // The white dog killed and its keeper kissed as he comes running; held back to the end.
        {"LastPrideMinute", Outcome::MeteoriCollid, 14, KissTheChasingKeeper(0)},
        // The woman kissed, then the keeper as in LastPrideMinute.
        {"NoOneLeftBehind", Outcome::MeteoriCollid, 16,
         Script({Walk(0, -1, 0.2), Press(0.4, "K"), KissTheChasingKeeper(1.5, -0.8)})},
    };
}

class EndingPlays : public ::testing::TestWithParam<EndingCase> {};

TEST_P(EndingPlays, ThePlayEndsInItsEndingAfterItsOutcome) {
    const EndingCase& c = GetParam();
    EndingPlay play("ending-play-" + c.ending);
    ASSERT_TRUE(play.StartGame(c.clockSeconds)) << play.Error();
    play.Play(c.script);
    ending_plays::PlayResult result = play.RunToHome(c.clockSeconds + 30);
    ASSERT_TRUE(result.homeReturned) << result.Describe();
    EXPECT_EQ(result.unlockedEndings, std::vector<std::string>{c.ending}) << result.Describe();
    EXPECT_EQ(result.sequences, std::vector<Outcome>{c.outcome}) << result.Describe();
    if (EndsEarly(c.ending))
        EXPECT_GT(result.secondsLeftAtEnd, 1.0) << result.Describe();
    else
        EXPECT_LE(result.secondsLeftAtEnd, 0.0) << result.Describe();
}

// Each play again, by the executable from the script the in-process play recorded, through
// --input: the same frames give the same ending. Both use the authored 60-s clock, as the
// executable has no other.
class EndingPlaysThroughTheExecutable : public ::testing::TestWithParam<EndingCase> {};

TEST_P(EndingPlaysThroughTheExecutable, TheRecordedPlayUnlocksItsEnding) {
    namespace fs = std::filesystem;
    const EndingCase& c = GetParam();
    EndingPlay play("ending-play-recorded-" + c.ending);
    ASSERT_TRUE(play.StartGame(60)) << play.Error();
    play.Play(c.script);
    ASSERT_EQ(play.RunToHome(90).unlockedEndings, std::vector<std::string>{c.ending});
    const double lastTap = play.Recorded().back().at("at").get<double>();
    // A play that waits for the clock needs the whole game and its ending flow after its last tap.
    const double seconds = EndsEarly(c.ending) ? lastTap + 5 : std::max(lastTap, 70.0) + 20;

    const fs::path dir = fs::temp_directory_path() / ("ending-play-exe-" + c.ending + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "play.input.json") << play.Recorded().dump(1);
    std::vector<std::string> args{"--headless", "--seed", "0", "--seconds", std::to_string(seconds),
                                  "--data-dir", (dir / "data").string(), "--input", (dir / "play.input.json").string(),
                                  "--report", (dir / "report.json").string()};
    const std::string noFill = std::string("KESTRELBY_AD_NETWORKS=") + TEST_FIXTURES + "/services/no-fill.json";
    testing_support::GameOutput game =
        testing_support::RunGame(args, testing_support::EnvironmentWithoutDisplay({"KESTRELBY_AD_NETWORKS="}, {noFill}));
    ASSERT_EQ(game.exitCode, 0) << game.output;
    const nlohmann::json report = testing_support::ReadJsonFile(dir / "report.json");
    EXPECT_EQ(report.value("activeScene", ""), "HomeScene") << game.output;
    EXPECT_EQ(report.value("unlockedEndings", json::array()), json::array({c.ending})) << game.output;
    EXPECT_EQ(game.output.find("[error]"), std::string::npos) << game.output;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(EveryEnding, EndingPlaysThroughTheExecutable, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.ending; });

INSTANTIATE_TEST_SUITE_P(EveryEnding, EndingPlays, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.ending; });

}  // namespace
