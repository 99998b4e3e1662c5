// One scripted play per ending on the authored maps, from the home menu of a first launch to the
// home menu again: the ending must be the one saved in "UnlockedEndings" and the earth-and-meteor
// sequence the one its outcome plays. Times in the scripts are game seconds after GO; the player
// starts in the middle of Map_1 facing left, walks 4 units a second, and the keys are J (attack),
// K (kiss) and B (bomb).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/EndingPlay.h"

namespace {

using ending_plays::EndingPlay;
using ending_plays::Outcome;
using nlohmann::json;

struct EndingCase {
    const char* ending;
    Outcome outcome;
    float clockSeconds;  // the game's length for this play
    const char* script;  // actions after GO
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.ending; }

class EndingPlays : public ::testing::TestWithParam<EndingCase> {};

TEST_P(EndingPlays, ThePlayEndsInItsEndingAfterItsOutcome) {
    const EndingCase& c = GetParam();
    EndingPlay play(std::string("ending-play-") + c.ending);
    ASSERT_TRUE(play.StartGame(c.clockSeconds)) << play.Error();
    play.Play(json::parse(c.script));
    ending_plays::PlayResult result = play.RunToHome(c.clockSeconds + 30);
    ASSERT_TRUE(result.homeReturned) << result.Describe();
    EXPECT_EQ(result.unlockedEndings, std::vector<std::string>{c.ending}) << result.Describe();
    EXPECT_EQ(result.sequences, std::vector<Outcome>{c.outcome}) << result.Describe();
}

const EndingCase kCases[] = {
    // Nothing done: the clock runs out.
    {"NormalEnd", Outcome::MeteoriCollid, 3, "[]"},
};

INSTANTIATE_TEST_SUITE_P(EveryEnding, EndingPlays, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.ending); });

}  // namespace
