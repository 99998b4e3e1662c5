/*
 * Plays JSON input scripts against a small interface and checks the clicks, joystick directions
 * and key states that result. Loading a script checks it and queues its actions on the shared
 * ScriptedInput; running frames then carries out each action once its clock reaches the given
 * time. Pointer actions are subject to the same covering rules as a finger. Problems in the script
 * text refuse it as a whole, whereas a target that cannot be found is logged during play and the
 * other actions go on.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Joystick.h"
#include "engine/input/Keyboard.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeElement;
using ui_test::MakeImage;
using ui_test::SetScreen;

namespace {

// Samples the joystick and the space key in every update, with the frame's game time.
class Sampler : public Behaviour {
public:
    // May stay null, in which case the samples carry a zero direction.
    Joystick* joystick = nullptr;
    struct Sample {
        double time;
        Vector2 direction;
        bool keyPressed, keyHeld;
    };
    std::vector<Sample> samples;

protected:
    void Update() override {
        samples.push_back({Time::GameTimeAsDouble(), joystick ? joystick->Direction() : Vector2{},
                           Keyboard::PressedThisFrame(Key::Space), Keyboard::Held(Key::Space)});
    }
};

// A menu with a start button and a joystick, on an 800 x 400 screen.
class InputScript : public ::testing::Test {
protected:
    void SetUp() override {
        SetScreen(800, 400);
        auto& canvas = MakeCanvas("Canvas");
        // Anchors from (0, 0) to (1, 1) with no extra size stretch the menu over the whole canvas,
        // so offsets of its children count from the screen's centre.
        auto& menu = MakeElement("Menu", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        // Centred at (400 + 200, 200) = (600, 200), which is why the point taps and the screenshot
        // use that spot.
        start = &MakeImage("Start", menu, {200, 0}, {100, 60}).AddComponent<Button>();
        // Stores game time, which stands still while the time scale is 0.
        start->onClick.AddListener([this] { clicks.push_back(Time::GameTimeAsDouble()); });
        joystick = &MakeImage("Joystick", canvas, {-200, 0}, {200, 200}).AddComponent<Joystick>();
        sampler = &GameObject::Create("Sampler").AddComponent<Sampler>();
        sampler->joystick = joystick;
    }
    // Frames are 1/60 s: frame n runs at game time n / 60.
    static long long FrameAt(double seconds) { return static_cast<long long>(seconds * 60 + 0.5); }

    // Constructed ahead of SetUp, which already creates objects in it.
    Engine e;
    Button* start = nullptr;
    Joystick* joystick = nullptr;
    Sampler* sampler = nullptr;
    std::vector<double> clicks;
};

}  // namespace

TEST_F(InputScript, AFilePlaysTapsJoystickHoldsAndKeysOnTime) {
    ScriptedInput::LoadFile(std::string(TEST_FIXTURES) + "/ui/press_start.json");
    EXPECT_EQ(ScriptedInput::Current().Pending(), 3u);
    e.RunFrames(FrameAt(3.0));
    ASSERT_EQ(clicks.size(), 1u);
    // Pressed at 0.5 s, released (and so clicked) one frame later.
    EXPECT_NEAR(clicks[0], 0.5 + 1.0 / 60, 1e-9);

    int steering = 0, keyPresses = 0, keyHeld = 0;
    // Walks through all frames, so steering outside the expected stretch fails just as missing
    // steering does.
    for (const auto& s : sampler->samples) {
        // The end is exclusive: 0.5 s at 60 frames a second gives the 30 steering frames counted
        // below. The 1e-9 absorbs rounding in the summed time, which could otherwise move a
        // boundary frame to the wrong side.
        bool held = s.time >= 1.0 - 1e-9 && s.time < 1.5 - 1e-9;
        EXPECT_NEAR(s.direction.x, held ? 1.0f : 0.0f, 1e-5f) << "at " << s.time;
        EXPECT_NEAR(s.direction.y, 0.0f, 1e-5f) << "at " << s.time;
        steering += held;
        keyPresses += s.keyPressed;
        keyHeld += s.keyHeld;
        if (s.keyPressed) {
            EXPECT_NEAR(s.time, 2.0, 1e-9);
        }
    }
    EXPECT_EQ(steering, 30);
    EXPECT_EQ(keyPresses, 1);
    EXPECT_EQ(keyHeld, 1);  // a key press without a duration is held for one frame
    EXPECT_TRUE(ScriptedInput::Current().Finished());
}

TEST_F(InputScript, PressAndReleaseSpanFramesAndAPointTapWorksLikeAFinger) {
    ScriptedInput::LoadString(R"([
        {"at": 0.1, "action": "press", "target": "Canvas/Menu/Start"},
        {"at": 0.3, "action": "release", "target": "Canvas/Menu/Start"},
        {"at": 0.5, "action": "tap", "point": [600, 200]},
        {"at": 0.7, "action": "tap", "point": [20, 20]}
    ])");
    // Frame 12 lies between the press at 0.1 s and the release at 0.3 s, so the button is down but
    // not yet clicked.
    e.RunFrames(FrameAt(0.2));
    EXPECT_TRUE(start->IsPressed());
    EXPECT_TRUE(clicks.empty());
    // RunFrames takes a number of further frames, so the 12 already run are subtracted: 60 - 12 =
    // 48.
    e.RunFrames(FrameAt(1.0) - FrameAt(0.2));
    // Two clicks from three gestures, as there is no button at (20, 20).
    ASSERT_EQ(clicks.size(), 2u);
    // The click belongs to the release. For a separate press and release that is the release's own
    // time; a tap lets go one frame after it presses.
    EXPECT_NEAR(clicks[0], 0.3, 1e-9);
    EXPECT_NEAR(clicks[1], 0.5 + 1.0 / 60, 1e-9);
}

TEST_F(InputScript, RealTimeActionsGoOnWhileTheGameIsPaused) {
    // Frames still run at time scale 0, but game time does not advance, so an action without a
    // "clock" field does not come due.
    Time::SetTimeScale(0);
    ScriptedInput::LoadString(R"([
        {"at": 0.2, "action": "tap", "target": "Canvas/Menu/Start"},
        {"at": 0.4, "clock": "real", "action": "tap", "target": "Canvas/Menu/Start"}
    ])");
    e.RunFrames(FrameAt(1.0));
    EXPECT_EQ(clicks.size(), 1u);  // only the real-time one; game time stands at 0
    EXPECT_EQ(ScriptedInput::Current().Pending(), 1u);
}

TEST_F(InputScript, AJoystickCanBeNamedAndACoveredTargetIsNotReached) {
    auto& cover = MakeCanvas("Cover", 5);
    // As large as the screen, so it covers both the button and the joystick.
    MakeImage("Sheet", cover, {0, 0}, {800, 400});
    ScriptedInput::LoadString(R"([
        {"at": 0.1, "action": "tap", "target": "Canvas/Menu/Start"},
        {"at": 0.1, "action": "joystick", "target": "Canvas/Joystick", "direction": [0, -0.5], "duration": 0.1}
    ])");
    // 0.15 s lies inside the joystick action's stretch from 0.1 to 0.2 s, so a zero direction
    // comes from the covering sheet and not from the action being over.
    e.RunFrames(FrameAt(0.15));
    EXPECT_TRUE(clicks.empty());                      // the sheet on top takes the tap, as a finger's
    EXPECT_NEAR(joystick->Direction().y, 0, 1e-6f);  // and the joystick's press as well
    cover.SetActive(false);
    // The time counts from the start of the game clock, not from loading. Loaded at 0.15 s, the
    // action is due at 0.5 s; counted from loading it would start at 0.65 s, and the check below
    // would still see zero.
    ScriptedInput::LoadString(R"([{"at": 0.5, "action": "joystick", "target": "Canvas/Joystick", "direction": [0, -0.5], "duration": 0.1}])");
    e.RunFrames(FrameAt(0.5) - FrameAt(0.15));
    EXPECT_NEAR(joystick->Direction().y, -0.5f, 1e-5f);
}

TEST_F(InputScript, MissingTargetsAreLoggedAndTheRestPlays) {
    LogCapture log;
    ScriptedInput::LoadString(R"([
        {"at": 0.1, "action": "tap", "target": "Canvas/Menu/Nothing"},
        {"at": 0.1, "action": "release", "point": [1, 1]},
        {"at": 0.2, "action": "tap", "target": "Canvas/Menu/Start"}
    ])");
    // The button is off when the script begins but on again before its tap at 0.2 s, so only its
    // state when the action is due matters.
    start->GetGameObject().SetActive(false);
    e.RunFrames(FrameAt(0.15));
    start->GetGameObject().SetActive(true);
    e.RunFrames(FrameAt(0.3) - FrameAt(0.15));
    // Actions are numbered from 1 in messages, in the order of the script.
    EXPECT_TRUE(log.Contains("action 1: no active interface element 'Canvas/Menu/Nothing'", LogLevel::Error));
    // A release needs an earlier press at the same place; here there was none, which is reported
    // like a missing target.
    EXPECT_TRUE(log.Contains("action 2: release of point", LogLevel::Error));
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(InputScript, MalformedScriptsAreRefusedWholeWithTheActionAndTheProblem) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The message is a fragment to be found anywhere in the error text. 5e999 is well-formed JSON
    // but exceeds the range of a double, so the parser's out-of-range error must be reported like
    // a syntax error.
    const Case cases[] = {
        {"[{\"at\": 1, \"action\": \"tap\"", "not valid JSON"},
        {R"([{"at": 5e999, "action": "tap", "point": [1, 1]}])", "not valid JSON: [json.exception.out_of_range.406]"},
        {R"({"at": 1})", "must be a JSON list of actions"},
        {R"([{"at": 1, "action": "tap", "point": [1, 1]}, 3])", "action 2: must be an object"},
        {R"([{"at": 1, "action": "swipe"}])", "action 1: unknown action \"swipe\""},
        {R"([{"action": "tap", "point": [1, 1]}])", "action 1: needs \"at\""},
        {R"([{"at": -1, "action": "tap", "point": [1, 1]}])", "\"at\" must not be negative"},
        {R"([{"at": "soon", "action": "tap", "point": [1, 1]}])", "\"at\" must be a number"},
        {R"([{"at": 1, "action": "tap"}])", "needs either \"target\" or \"point\""},
        {R"([{"at": 1, "action": "tap", "target": "A", "point": [1, 1]}])", "needs either \"target\" or \"point\""},
        {R"([{"at": 1, "action": "tap", "point": [1]}])", "\"point\" must be a list of two numbers"},
        {R"([{"at": 1, "action": "tap", "target": ""}])", "\"target\" must be an object path"},
        {R"([{"at": 1, "action": "joystick", "direction": [1, 0]}])", "needs \"direction\" and \"duration\""},
        {R"([{"at": 1, "action": "key", "key": "F13"}])", "unknown key \"F13\""},
        {R"([{"at": 1, "action": "key", "key": "A", "point": [1, 1]}])", "unknown field \"point\" for key"},
        {R"([{"at": 1, "clock": "wall", "action": "key", "key": "A"}])", "\"clock\" must be \"game\" or \"real\""},
    };
    for (const Case& c : cases) {
        try {
            ScriptedInput::LoadString(c.script);
            // Records the failure without leaving the test, so the remaining scripts are still
            // tried.
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const std::runtime_error& ex) {
            EXPECT_NE(std::string(ex.what()).find(c.message), std::string::npos) << ex.what();
        }
    }
    EXPECT_EQ(ScriptedInput::Current().Pending(), 0u);
    // The first action is valid and the second lacks its "action" field, which shows that nothing
    // is queued until the whole list has been checked.
    EXPECT_THROW(ScriptedInput::LoadString(R"([{"at": 0, "action": "key", "key": "B"}, {"at": 1}])"), std::runtime_error);
    EXPECT_EQ(ScriptedInput::Current().Pending(), 0u);  // the good first action is not kept either
    EXPECT_THROW(ScriptedInput::LoadFile(std::string(TEST_FIXTURES) + "/ui/no_such_script.json"), std::runtime_error);
}

TEST_F(InputScript, AFileIsCheckedWithoutQueuingAndFailsAsLoadingWould) {
    const std::string path = testing::TempDir() + "input-overflow.json";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is read below.
    std::ofstream(path) << R"([{"at": 0, "action": "key", "key": "A"}, {"at": -5e999, "action": "key", "key": "B"}])";
    // Both functions must fail with the same text, so a script can be checked ahead of time and
    // give the message that loading it would.
    for (auto read : {&ScriptedInput::CheckFile, &ScriptedInput::LoadFile}) {
        try {
            read(path);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& ex) {
            // rfind with start position 0 can match only at the very beginning, so this tests that
            // the message starts with the path and the cause.
            EXPECT_EQ(std::string(ex.what()).rfind("input script " + path + ": not valid JSON", 0), 0u) << ex.what();
        }
    }
    // Opening the file again truncates it, which replaces the overflowing script with a valid one.
    std::ofstream(path) << R"([{"at": 0, "action": "key", "key": "A"}])";
    ScriptedInput::CheckFile(path);
    // CheckFile accepted the script by returning normally, yet the action it read was not queued.
    EXPECT_EQ(ScriptedInput::Current().Pending(), 0u);
    std::remove(path.c_str());
}

TEST_F(InputScript, AScriptedPressShowsOnTheNextScreenshot) {
    ScriptedInput::LoadString(R"([
        {"at": 0.1, "action": "press", "target": "Canvas/Menu/Start"},
        {"at": 0.2, "action": "release", "target": "Canvas/Menu/Start"}
    ])");
    auto pixelOnButton = [] { return Renderer::Current().GrabFrame().At(600, 200); };  // row 200 from the top
    // The three grabs fall at frames 3, 9 and 15: before the press at frame 6, while the button is
    // down, and after the release at frame 12.
    e.RunFrames(FrameAt(0.05));
    EXPECT_EQ(pixelOnButton().r, 255);
    e.RunFrames(FrameAt(0.15) - FrameAt(0.05));
    // One level of tolerance leaves room for rounding when the tint is turned into an 8-bit
    // colour.
    EXPECT_NEAR(pixelOnButton().r, 199, 1);  // the pressed tint
    e.RunFrames(FrameAt(0.25) - FrameAt(0.15));
    // Full red again shows that the pressed tint goes away with the release and does not stay
    // after the click.
    EXPECT_EQ(pixelOnButton().r, 255);
    EXPECT_EQ(clicks.size(), 1u);
}
