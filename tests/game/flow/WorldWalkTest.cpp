// A walk from one end of the five ground maps to the other and back: the current map follows the
// figure, and in every frame the figure is wholly on screen with no control or banner over it.
#include <string>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/flow/MapController.h"
#include "game/flow/PlayerController.h"
#include "tests/game/characters/CharacterTestSupport.h"
#include "tests/game/support/ScreenCover.h"

namespace chars_test {
namespace {

using json = nlohmann::json;

// SetUp builds the scene from JSON, and the test then drives it through the keyboard alone. The
// objects refer to one another by id ("player", "controls", "rig", "map_1"), so an id must change
// together with the references to it. WalkTo makes the per-frame checks, and the test body judges
// where each leg ended.
class WorldWalkTest : public CharacterTest {
protected:
    void SetUp() override {
        json player = PlayerAt(-17);
        player["transform"]["position"] = {-17, -3.665, 0};  // on the ground, as the game places it
        player["id"] = "player";
        player["overrides"] = {{{"component", "PlayerController"},
                                {"fields", {{"joystick", {{"ref", "controls"}, {"path", "Joystick"}, {"component", "Joystick"}}},
                                            {"currentMap", {{"ref", "map_1"}, {"component", "MapController"}}}}}}};
        json rig = {{"prefab", "prefabs/managers/CameraRig.json"}, {"id", "rig"}, {"transform", {{"position", {0, 0, -10}}}},
                    {"overrides", {{{"component", "VirtualCamera"}, {"fields", {{"follow", {{"ref", "player"}}}}}}}}};
        json manager = {{"prefab", "prefabs/managers/MapManager.json"},
                        {"overrides", {{{"component", "MapManager"},
                                        {"fields", {{"cameraConfiner", {{"ref", "rig"}, {"component", "CameraConfiner2D"}}},
                                                    {"virtualCamera", {{"ref", "rig"}, {"component", "VirtualCamera"}}}}}}}}};
        std::vector<json> objects = {
            {{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", 5}}}}}}},
            {{"name", "EventManager"}, {"components", {{{"type", "EventManager"}}}}}};
        // The maps stand 36 units apart, at x 0, 36, 72, 108 and 144. The right-hand goal of 161.2
        // is therefore 17.2 past the last origin, mirroring the left-hand goal of -17.2 before the
        // first.
        for (int i = 0; i < 5; ++i) {
            // The maps' people stay out: this walk is about the camera, not about shoving.
            const std::string n = std::to_string(i + 1);
            objects.push_back({{"prefab", "prefabs/maps/Map_" + n + ".json"}, {"id", "map_" + n},
                               {"transform", {{"position", {36 * i, 0, 0}}}},
                               {"overrides", {{{"path", "Pieces"}, {"active", false}}}}});
        }
        objects.push_back(player);
        objects.push_back(rig);
        objects.push_back(manager);
        objects.push_back({{"prefab", "prefabs/controls/Controls.json"}, {"id", "controls"}, {"name", "Controls"}});
        objects.push_back({{"prefab", "prefabs/ads/Banner.json"}, {"name", "AdBanner"}});
        Open(objects);
        SetPlayState(GamePlayState::InGamePlay);
        Frames(2);
        // The covers are gathered once, after two frames have run, and reused for the whole walk,
        // so the checks rest on the controls and the banner keeping their places on screen.
        game_testing::CollectCovers(Find("Controls"), covers);
        game_testing::CollectCovers(Find("AdBanner"), covers);
    }
    // A failed ASSERT inside WalkTo returns before its own Release. Letting go of both keys here
    // keeps a held key from reaching the next test.
    void TearDown() override {
        engine::Keyboard::Current().Release(engine::Key::RightArrow);
        engine::Keyboard::Current().Release(engine::Key::LeftArrow);
    }

    // Walks with `key` held until the figure passes `x` (in the direction `dir`), checking each frame.
    void WalkTo(engine::Key key, float dir, float x) {
        engine::Keyboard::Current().Press(key);
        const engine::Vector2 screen = engine::Canvas::ScreenSize();
        // Multiplying by `dir` lets one condition serve both ways: from -17 to 161.2 it starts at
        // 178.2, and from 161.2 back to -17.2 at 178.4, reaching zero at the goal. The cap of 3840
        // frames ends the loop for a figure that is stuck, and the caller's position checks then
        // fail.
        for (int frame = 0; frame < 64 * 60 && (x - Position("Player").x) * dir > 0; ++frame) {
            Frames(1);
            const engine::Vector3 feet = Position("Player");
            const engine::Rect body = game_testing::FigureOnScreen(feet, 0.7f, 1.9f);
            ASSERT_GE(body.x, 0.0f) << "at x " << feet.x;
            ASSERT_LE(body.xMax(), screen.x) << "at x " << feet.x;
            ASSERT_GE(body.y, 0.0f) << "at x " << feet.x;
            ASSERT_LE(body.yMax(), screen.y) << "at x " << feet.x;
            for (const auto& cover : covers)
                ASSERT_FALSE(game_testing::Overlap(body, cover.rect)) << cover.path << " covers the figure at x " << feet.x;
            // Counts only frames that passed all the checks above, and keeps adding up across both
            // legs.
            ++checked;
        }
        engine::Keyboard::Current().Release(key);
        // One frame passes with the key up before the caller reads the position or presses the
        // opposite key.
        Frames(1);
    }
    // No current map gives an empty name, so the comparison fails with a message instead of
    // dereferencing null.
    std::string CurrentName() {
        MapController* map = PlayerController::Instance->CurrentMap();
        return map ? map->GetGameObject().name : "";
    }

    std::vector<game_testing::Cover> covers;
    int checked = 0;
};

TEST_F(WorldWalkTest, TheFigureStaysInViewAndUncoveredAcrossEveryMapAndBack) {
    // With an empty list the overlap loop in WalkTo would pass without checking anything.
    ASSERT_GE(covers.size(), 5u) << "joystick, three buttons and the banner strip";
    ASSERT_EQ(CurrentName(), "Map_1");
    WalkTo(engine::Key::RightArrow, 1, 161.2f);
    EXPECT_GT(Position("Player").x, 161.0f) << "the walk reached the right end";
    EXPECT_EQ(CurrentName(), "Map_5");
    // About 178 units in more than 2500 frames means steps of roughly 0.07 at most, so a figure
    // that jumped to the far end would not pass.
    EXPECT_GT(checked, 2500);
    WalkTo(engine::Key::LeftArrow, -1, -17.2f);
    EXPECT_LT(Position("Player").x, -17.0f);
    EXPECT_EQ(CurrentName(), "Map_1");
}

}  // namespace
}  // namespace chars_test
