// Maps and camera: walking into another map makes it current and confines the camera to it; the
// rocket's special maps park the camera and notify; the repeating camera shake.
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenRunner.h"
#include "game/flow/MapController.h"
#include "game/flow/MapManager.h"
#include "game/flow/PlayerController.h"
#include "game/foundation/EventManager.h"
#include "tests/game/characters/CharacterTestSupport.h"

namespace chars_test {
namespace {

using json = nlohmann::json;

class MapTest : public CharacterTest {
protected:
    // Lays out the whole scene as json before opening it, so the player, rig, maps, manager and
    // controls can refer to each other by id whatever their order in the list.
    void SetUp() override {
        // The figure starts at x 16, two units short of the boundary at 18, so a short walk
        // crosses it. Its current map is set to map_1 here, not by walking in.
        json player = PlayerAt(16);
        player["overrides"] = {{{"component", "PlayerController"},
                                {"fields", {{"joystick", {{"ref", "controls"}, {"path", "Joystick"}, {"component", "Joystick"}}},
                                            {"currentMap", {{"ref", "map_1"}, {"component", "MapController"}}}}}}};
        json rig = {{"prefab", "prefabs/managers/CameraRig.json"}, {"id", "rig"}, {"transform", {{"position", {0, 0, -10}}}},
                    {"overrides", {{{"component", "VirtualCamera"}, {"fields", {{"follow", {{"ref", "player"}}}}}}}}};
        player["id"] = "player";
        // Builds a reference to an object, and adds the path and component keys only when they are
        // given.
        auto ref = [](const char* id, const char* path = nullptr, const char* component = nullptr) {
            json r = {{"ref", id}};
            if (path) r["path"] = path;
            if (component) r["component"] = component;
            return r;
        };
        json manager = {{"prefab", "prefabs/managers/MapManager.json"},
                        {"overrides",
                         {{{"component", "MapManager"},
                           {"fields",
                            {{"spaceMap", ref("space", nullptr, "MapController")},
                             {"spaceMapFollow", ref("space", "Follow")},
                             {"meteoriMap", ref("meteori", nullptr, "MapController")},
                             {"meteoriMapFollow", ref("meteori", "Follow")},
                             {"cameraConfiner", ref("rig", nullptr, "CameraConfiner2D")},
                             {"virtualCamera", ref("rig", nullptr, "VirtualCamera")}}}}}}};
        // Map_1 and Map_2 lie 36 units apart on the same height, so their shared edge is at x 18.
        // Space and Meteori lie far above, out of walking reach.
        Open({{{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"fields", {{"orthographicSize", 5}}}}}}},
              {{"name", "EventManager"}, {"components", {{{"type", "EventManager"}}}}},
              {{"prefab", "prefabs/maps/Map_1.json"}, {"id", "map_1"}, {"transform", {{"position", {0, 3.665, 0}}}}},
              {{"prefab", "prefabs/maps/Map_2.json"}, {"id", "map_2"}, {"transform", {{"position", {36, 3.665, 0}}}}},
              {{"prefab", "prefabs/maps/Space.json"}, {"id", "space"}, {"transform", {{"position", {0, 60, 0}}}}},
              {{"prefab", "prefabs/maps/Meteori.json"}, {"id", "meteori"}, {"transform", {{"position", {50, 90, 0}}}}},
              player, rig, manager,
              {{"prefab", "prefabs/controls/Controls.json"}, {"id", "controls"}, {"name", "Controls"}}});
        // The listeners are added after Open, when the maps exist. Each keeps its own copy of the
        // name, and all write to one log, so the tests can check the order of events across maps.
        for (const char* name : {"Map_1", "Map_2", "Space", "Meteori"}) {
            MapController& map = Get<MapController>(name);
            map.InMapEvent().AddListener([this, n = std::string(name)] { log.push_back("in " + n); });
            map.OutMapEvent().AddListener([this, n = std::string(name)] { log.push_back("out " + n); });
        }
        // These subscriptions hold a pointer to this fixture, so TearDown has to remove the same
        // two pairs before it is destroyed.
        EventManager::OnChangeToSpaceMap->Add(this, &MapTest::OnSpace);
        EventManager::OnChangeToMeteoriMap->Add(this, &MapTest::OnMeteori);
    }
    void TearDown() override {
        EventManager::OnChangeToSpaceMap->Remove(this, &MapTest::OnSpace);
        EventManager::OnChangeToMeteoriMap->Remove(this, &MapTest::OnMeteori);
        // The keyboard and the time scale are shared beyond one test. Resetting them here keeps a
        // held key or a frozen clock from reaching the next test, even when an assertion ends this
        // one early.
        engine::Keyboard::Current().Release(engine::Key::RightArrow);
        engine::Keyboard::Current().Release(engine::Key::LeftArrow);
        engine::Time::SetTimeScale(1);
    }
    void OnSpace() { log.push_back("space notified"); }
    void OnMeteori() { log.push_back("meteori notified"); }

    void Hold(engine::Key key, double seconds) {
        engine::Keyboard::Current().Press(key);
        Seconds(seconds);
        engine::Keyboard::Current().Release(key);
    }
    MapController* Current() { return PlayerController::Instance->CurrentMap(); }
    // A map counts as shown when its Background child is active; the map object itself is not
    // asked.
    bool Shown(const std::string& map) { return Find(map + "/Background").ActiveSelf(); }
    engine::Vector3 CameraAt() { return engine::Camera::Main()->GetTransform().Position(); }
    float HalfWidth() { return engine::Camera::Main()->ViewExtents().x; }
    float Gain() { return MapManager::Instance->CameraNoise()->AmplitudeGain(); }

    std::vector<std::string> log;
};

TEST_F(MapTest, TheStartMapIsShownAndBoundsTheCamera) {
    // Gives the camera time to settle. With an orthographic size of 5 the view reaches 5 units
    // below its centre, so the camera is expected at y 1.265 and the view's bottom at -3.735.
    Seconds(1);
    EXPECT_EQ(Current(), &Get<MapController>("Map_1"));
    EXPECT_TRUE(Shown("Map_1"));
    EXPECT_FALSE(Shown("Map_2"));
    EXPECT_TRUE(log.empty()) << "nobody entered the start map: it raises no enter event";
    // The player stands near the right edge of Map_1: the view stops one unit past that edge, so a
    // figure that touches the next area is still wholly in view.
    EXPECT_NEAR(CameraAt().x + HalfWidth(), 19.0f, 0.01f);
    // The ground line sits 3.735 units above the view's bottom, clear of the controls below it.
    EXPECT_NEAR(CameraAt().y - 5.0f, 3.665f - 7.4f, 0.01f);
}

TEST_F(MapTest, WalkingIntoAnotherMapMakesItCurrentAndConfinesTheCamera) {
    SetPlayState(GamePlayState::InGamePlay);
    Seconds(0.5);
    // Drops whatever the start-up logged, so the comparison below sees the crossing alone.
    log.clear();
    // At about 4 units a second this covers some 6 units, from 16 to about 22, well inside Map_2.
    // The two seconds after it let the camera come to rest at its new bounds.
    Hold(engine::Key::RightArrow, 1.5);
    Seconds(2);
    EXPECT_EQ(Current(), &Get<MapController>("Map_2"));
    EXPECT_EQ(Current()->GetMapName(), MapName::Map_2);
    // The old map is left before the new one is entered, and each event is raised once.
    EXPECT_EQ(log, (std::vector<std::string>{"out Map_1", "in Map_2"}));
    EXPECT_FALSE(Shown("Map_1"));
    EXPECT_TRUE(Shown("Map_2"));
    EXPECT_NEAR(CameraAt().x - HalfWidth(), 17.0f, 0.01f) << "held one unit before Map_2's area";

    log.clear();
    Hold(engine::Key::LeftArrow, 1.5);
    Seconds(2);
    EXPECT_EQ(Current(), &Get<MapController>("Map_1"));
    EXPECT_EQ(log, (std::vector<std::string>{"out Map_2", "in Map_1"}));
    EXPECT_NEAR(CameraAt().x + HalfWidth(), 19.0f, 0.01f);
}

TEST_F(MapTest, AFigureThatTurnsBackOverTheBoundaryReturnsToTheMapItLeft) {
    // The areas touch at x 18: the figure (0.7 wide, from 16) touches Map_2 after 1.65 units.
    SetPlayState(GamePlayState::InGamePlay);
    Seconds(0.5);
    log.clear();
    // 0.47 s at 4 units a second is about 1.88 units: more than the 1.65 needed to touch Map_2,
    // but the centre stops near 17.88, still short of 18. That is the case under test, touching
    // both areas at once.
    Hold(engine::Key::RightArrow, 0.47);
    ASSERT_EQ(Current(), &Get<MapController>("Map_2"));
    ASSERT_LT(Position("Player").x, 18.0f) << "its feet are still in Map_1";
    // Two units back puts the centre near 15.9 and the right edge near 16.2, clear of Map_2.
    Hold(engine::Key::LeftArrow, 0.5);
    Seconds(0.5);
    EXPECT_EQ(Current(), &Get<MapController>("Map_1"));
    EXPECT_EQ(log, (std::vector<std::string>{"out Map_1", "in Map_2", "out Map_2", "in Map_1"}));
    EXPECT_TRUE(Shown("Map_1"));
    EXPECT_FALSE(Shown("Map_2"));
}

TEST_F(MapTest, TheSpecialMapsParkTheCameraAndNotifyLast) {
    Seconds(1);
    // Taken before any change, as the reference for the depth check in the loop.
    const float z = Find("CameraRig").GetTransform().Position().z;
    struct Step {
        void (MapManager::*change)();
        const char* map;
        std::vector<std::string> expected;
        engine::Vector2 park;
    };
    // The steps run in this order and build on each other: the second expects to leave Space,
    // which the first made current. The parking points are 2.4 units below each map's origin, at y
    // 57.6 and 87.6.
    const Step steps[] = {
        {&MapManager::ChangeToSpaceMap, "Space", {"out Map_1", "in Space", "space notified"}, {0, 60 - 2.4f}},
        {&MapManager::ChangeToMeteoriMap, "Meteori", {"out Space", "in Meteori", "meteori notified"}, {50, 90 - 2.4f}},
    };
    const engine::Vector3 figure = Position("Player");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.map);
        log.clear();
        (MapManager::Instance.Get()->*step.change)();
        // No frame runs between the call and this check, so the switch, both map events and the
        // notification must all happen inside the call, with the notification last.
        EXPECT_EQ(log, step.expected);
        EXPECT_EQ(Current(), &Get<MapController>(step.map));
        EXPECT_TRUE(Shown(step.map));
        Seconds(2);
        engine::Transform& rig = Find("CameraRig").GetTransform();
        // The follow target has to be gone, or the camera would go back to the player, who stays
        // behind near Map_1.
        EXPECT_EQ(Get<engine::VirtualCamera>("CameraRig").Follow(), nullptr);
        EXPECT_NEAR(rig.Position().x, step.park.x, 1e-4f);
        EXPECT_NEAR(rig.Position().y, step.park.y, 1e-4f);
        EXPECT_EQ(rig.Position().z, z) << "its own depth is kept";
        EXPECT_NEAR(CameraAt().x, step.park.x, 1e-3f);
        EXPECT_NEAR(CameraAt().y, step.park.y, 1e-3f);
    }
    EXPECT_NEAR(Position("Player").x, figure.x, 0.05f) << "the figure itself is not moved";
    EXPECT_FALSE(Shown("Map_1"));
    EXPECT_FALSE(Shown("Space"));
}

TEST_F(MapTest, AShakeRaisedBeforeTheFirstFrameJoltsEverySecondUntilStopped) {
    // Called straight after SetUp, with no time advanced by the test, so the shake must not rely
    // on an earlier frame to find its noise channel.
    MapManager::Instance->ShakeCamera();
    EXPECT_EQ(Gain(), 1.0f) << "the noise channel is found at creation";
    // Each jolt sets the gain to 1 and lets it fade. Halfway through the second it must lie
    // clearly between the ends, and a quarter second later it must be lower still.
    Seconds(0.5);
    const float half = Gain();
    EXPECT_GT(half, 0.05f);
    EXPECT_LT(half, 0.95f);
    Seconds(0.25);
    EXPECT_LT(Gain(), half);
    // This brings the total to one second plus two steps, just past the second jolt. A gain above
    // 0.9 can only come from a new jolt, since the first fade was already below 0.95 at half time.
    Seconds(0.25 + 2 * kStep);  // the next jolt, before its fade has gone far
    EXPECT_GT(Gain(), 0.9f);

    // With the time scale at 0 even three seconds, enough for several jolts, must leave the gain
    // exactly as it was.
    engine::Time::SetTimeScale(0);
    const float frozen = Gain();
    Seconds(3);
    EXPECT_EQ(Gain(), frozen) << "waits and fades stand still";
    engine::Time::SetTimeScale(1);

    // Stops in the middle of a fade, so there is still some gain left to watch run out.
    Seconds(0.5);
    MapManager::Instance->StopShakeCamera();
    const float left = Gain();
    EXPECT_GT(left, 0.0f);
    Seconds(0.25);
    EXPECT_LT(Gain(), left) << "the running fade goes on";
    // Longer than the one second between jolts, so a repeat that survived the stop would show up
    // here.
    Seconds(2);
    EXPECT_EQ(Gain(), 0.0f) << "and no jolt follows";
}

TEST_F(MapTest, TwoShakesInterleaveAndOneStopEndsBoth) {
    MapManager::Instance->ShakeCamera();
    // Starts the second shake half a period after the first, which sets their jolts half a second
    // apart.
    Seconds(0.5);
    const size_t running = engine::TweenRunner::Get().ActiveCount();
    MapManager::Instance->ShakeCamera();
    EXPECT_EQ(Gain(), 1.0f);
    EXPECT_EQ(engine::TweenRunner::Get().ActiveCount(), running + 1) << "the first shake's fade goes on beside the new one";
    // Now one second plus two steps after the first shake. The second shake's own fade is only
    // halfway through and would be well below 0.9, so the high gain must come from the first
    // routine.
    Seconds(0.5 + 2 * kStep);
    EXPECT_GT(Gain(), 0.9f) << "the first routine's jolt resets the second's fade";
    MapManager::Instance->StopShakeCamera();
    // Three seconds cover several periods of both routines, so either one still running would
    // raise the gain again.
    Seconds(3);
    EXPECT_EQ(Gain(), 0.0f);
}

}  // namespace
}  // namespace chars_test
