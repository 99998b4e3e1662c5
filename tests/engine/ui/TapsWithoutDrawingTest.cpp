#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Joystick.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeElement;
using ui_test::MakeImage;
using ui_test::SetScreen;

namespace {

// Slides its element across the screen, so where a tap lands depends on the frame's layout.
class Slide : public Behaviour {
public:
    RectTransform* rect = nullptr;

protected:
    void Update() override { rect->anchoredPosition = {-300 + static_cast<float>(Time::FrameCount() % 120) * 5, 0}; }
};

struct PlayLog {
    std::vector<std::string> events;
    long long framesDrawn = 0;
};

// A scaled canvas with a sliding button under a label, a fixed button and a joystick; the same
// script of taps and a drag, played with or without drawing the frames.
PlayLog Play(bool draw) {
    Engine e;
    SetScreen(800, 400);
    Renderer::Current().SetDrawEveryFrame(draw);
    PlayLog run;
    auto& canvas = MakeCanvas("Canvas", 0, true);
    auto& moving = MakeImage("Moving", canvas, {0, 0}, {120, 80});
    moving.AddComponent<Slide>().rect = moving.GetComponent<RectTransform>();
    moving.AddComponent<Button>().onClick.AddListener(
        [&] { run.events.push_back("moving@" + std::to_string(Time::FrameCount())); });
    auto& label = MakeElement("Label", moving, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& text = label.AddComponent<Text>();
    text.text = "a label over the button that wraps";
    text.raycastTarget = false;
    auto& fixed = MakeImage("Fixed", canvas, {500, 200}, {160, 100});
    fixed.AddComponent<Button>().onClick.AddListener(
        [&] { run.events.push_back("fixed@" + std::to_string(Time::FrameCount())); });
    auto& stick = MakeImage("Stick", canvas, {-500, -200}, {300, 300}).AddComponent<Joystick>();

    ScriptedInput::LoadString(R"([
        {"at": 0.1, "action": "tap", "point": [400, 200]},
        {"at": 0.3, "action": "tap", "point": [400, 200]},
        {"at": 0.5, "action": "tap", "target": "Canvas/Moving"},
        {"at": 0.7, "action": "tap", "target": "Canvas/Fixed"},
        {"at": 0.9, "action": "tap", "point": [10, 390]},
        {"at": 1.1, "action": "joystick", "target": "Canvas/Stick", "direction": [0.6, -0.8], "duration": 0.3}
    ])");
    for (int i = 0; i < 100; ++i) {
        e.RunFrame();
        Vector2 d = stick.Direction();
        if (d.x != 0 || d.y != 0)
            run.events.push_back("stick@" + std::to_string(Time::FrameCount()) + ":" + std::to_string(d.x) + "," +
                                 std::to_string(d.y));
    }
    run.framesDrawn = Renderer::Current().FramesDrawn();
    return run;
}

TEST(TapsWithoutDrawingTest, ScriptedTapsLandTheSameWhetherOrNotFramesAreDrawn) {
    PlayLog drawn = Play(true);
    PlayLog simulated = Play(false);
    EXPECT_EQ(drawn.framesDrawn, 100);
    EXPECT_EQ(simulated.framesDrawn, 0);
    // Both buttons were hit at least once and the stick moved: the script reached the interface.
    auto has = [&](const char* prefix) {
        for (const auto& ev : drawn.events)
            if (ev.rfind(prefix, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(has("moving@"));
    EXPECT_TRUE(has("fixed@"));
    EXPECT_TRUE(has("stick@"));
    EXPECT_EQ(simulated.events, drawn.events);
}

}  // namespace
