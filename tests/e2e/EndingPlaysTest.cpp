// One scripted play per ending on the authored maps, from the home menu of a first launch to the
// home menu again: the ending must be the one saved in "UnlockedEndings" and the earth-and-meteor
// sequence the one its outcome plays. Times in the scripts are game seconds after GO; the player
// starts in the middle of Map_1 facing left and walks 4 units a second; J attacks, K kisses, B drops
// the bomb. The pieces these plays use (docs/endings.md, "How each ending is reached"): left of the
// start the girl (4 away), the soldier, the rocket's barrier and the rocket; right of it the
// laboratory (3 away) and two parked cars (7 and 11); at the checkpoint (Map_2) the white dog
// (21), its seated keeper and the guard dog at the gate.
#include <gtest/gtest.h>

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/EndingPlay.h"

namespace {

using ending_plays::EndingPlay;
using ending_plays::Outcome;
using nlohmann::json;

// Script pieces, each a list of actions.
json Walk(double at, double direction, double seconds) {
    return json::array({{{"at", at}, {"action", "joystick"}, {"direction", {direction, 0}}, {"duration", seconds}}});
}
json Press(double at, const char* key) { return json::array({{{"at", at}, {"action", "key"}, {"key", key}}}); }
// `count` punches 0.6 s apart (the hand's cooldown is 0.5 s).
json Punches(double at, int count) {
    json a = json::array();
    for (int i = 0; i < count; ++i) a.push_back({{"at", at + 0.6 * i}, {"action", "key"}, {"key", "J"}});
    return a;
}
json Script(std::initializer_list<json> parts) {
    json all = json::array();
    for (const json& part : parts)
        for (const json& action : part) all.push_back(action);
    return all;
}

// Break the laboratory (six punches), step off the radar it releases and back onto it: the bomb
// button is live from at + 7.
json TakeTheRadar(double at) {
    return Script({Walk(at, 1, 0.3), Punches(at + 0.5, 7), Walk(at + 4.8, -1, 0.5), Walk(at + 5.6, 1, 0.8)});
}

struct EndingCase {
    std::string ending;
    Outcome outcome;
    float clockSeconds;  // the game's length for this play
    json script;         // actions after GO
};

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
}

INSTANTIATE_TEST_SUITE_P(EveryEnding, EndingPlays, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.ending; });

}  // namespace
