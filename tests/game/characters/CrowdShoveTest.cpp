// How bodies meet: the figure shoves one person at a time and never into another; a person in
// front of a closed gate stops the figure. No two bodies overlap in any frame of the shove.
#include <string>
#include <vector>

#include "engine/input/Keyboard.h"
#include "game/characters/CharacterBase.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace chars_test {
namespace {

using json = nlohmann::json;

// Holds the right arrow for six seconds while the player pushes people toward a closed gate, and
// measures after each frame how deep any two bodies, or a body and the gate, overlap. SetUp turns
// the Layout parameter into a scene and fills the names list, through which WorstOverlap and the
// final checks find the bodies. Distances are taken along x alone. At the end everyone must be
// alive and the player must be standing still behind the others.
constexpr float kHalf = 0.35f;       // every body here is 0.7 wide
// The left face of the post is at 8 - 0.95 = 7.05.
constexpr float kGateFace = 8 - 0.95f;  // the gate post (1.9 wide) stands at x 8
constexpr float kMargin = 0.05f;

struct Layout {
    const char* name;
    std::vector<std::pair<const char*, float>> people;  // prefab, x
};

class CrowdShoveTest : public CharacterTest, public ::testing::WithParamInterface<Layout> {
protected:
    void SetUp() override {
        json player = PlayerAt(0);
        // The controller is linked to the Joystick inside the Controls object, and the ref must
        // match the id given to that object below.
        player["overrides"] = json::parse(R"([{"component": "PlayerController", "fields": {
            "joystick": {"ref": "controls", "path": "Joystick", "component": "Joystick"}}}])");
        std::vector<json> objects = {player,
                                     {{"prefab", "prefabs/controls/Controls.json"}, {"id", "controls"}, {"name", "Controls"}},
                                     {{"prefab", "prefabs/characters/GuardPost.json"}, {"name", "Gate"}, {"transform", {{"position", {8, 0, 0}}}}}};
        int i = 0;
        for (const auto& [prefab, x] : GetParam().people) {
            // Bodies are found by name and a layout may use the same prefab twice, so each person
            // gets a name of its own: P0, P1 and so on.
            names.push_back("P" + std::to_string(i++));
            objects.push_back({{"prefab", std::string("prefabs/characters/") + prefab}, {"name", names.back()},
                               {"transform", {{"position", {x, 0, 0}}}}});
        }
        Open(objects);
        // The player joins the list as well, so it is measured like the others and counted in the
        // length of the row.
        names.push_back("Player");
        SetPlayState(GamePlayState::InGamePlay);
        Frames(2);
    }
    // The key is released here rather than in the test body, because a failed ASSERT leaves the
    // body early and the key would stay pressed.
    void TearDown() override { engine::Keyboard::Current().Release(engine::Key::RightArrow); }

    // The deepest overlap between two standing bodies, or between a body and the gate, this frame.
    float WorstOverlap(std::string& where) {
        float worst = 0;
        for (size_t a = 0; a < names.size(); ++a) {
            const float xa = Position(names[a]).x;
            const float intoGate = xa + kHalf - kGateFace;
            if (intoGate > worst) worst = intoGate, where = names[a] + " and the gate";
            for (size_t b = a + 1; b < names.size(); ++b) {
                // Two centres 0.6 apart give 0.7 - 0.6 = 0.1, which is over the margin. Bodies
                // that stand clear give a negative value and are ignored.
                const float overlap = 2 * kHalf - std::abs(xa - Position(names[b]).x);
                if (overlap > worst) worst = overlap, where = names[a] + " and " + names[b];
            }
        }
        return worst;
    }

    std::vector<std::string> names;
};

TEST_P(CrowdShoveTest, NoBodiesOverlapAndTheFigureStops) {
    engine::Keyboard::Current().Press(engine::Key::RightArrow);
    float last = 0;
    for (int frame = 0; frame < 6 * 64; ++frame) {
        Frames(1);
        std::string where;
        const float worst = WorstOverlap(where);
        ASSERT_LE(worst, kMargin) << where << " in frame " << frame;
        // The position is noted after about five seconds and compared with the one at the end,
        // about a second later.
        if (frame == 5 * 64) last = Position("Player").x;
    }
    for (const std::string& name : names) EXPECT_FALSE(Get<CharacterBase>(name).IsDeath()) << name;
    EXPECT_NEAR(Position("Player").x, last, 0.01f) << "the figure stands still with the stick held";
    // The left end of a tightly packed row against the gate. With two people and the player it is
    // 7.05 - 3 * 0.7 = 4.95, so the player's centre may be at most about 5.3 plus the margin.
    const float front = kGateFace - static_cast<float>(names.size()) * 2 * kHalf;
    EXPECT_LT(Position("Player").x, front + kHalf + kMargin) << "stopped behind the others";
}

INSTANTIATE_TEST_SUITE_P(
    Crowds, CrowdShoveTest,
    ::testing::Values(Layout{"OnePersonAtTheGate", {{"Man.json", 6.5f}}},
                      Layout{"TwoPeopleBeforeTheGate", {{"Man.json", 2.0f}, {"Woman.json", 4.0f}}},
                      Layout{"ThreeInARow", {{"Man.json", 2.0f}, {"Woman.json", 3.2f}, {"Man.json", 6.2f}}}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chars_test
