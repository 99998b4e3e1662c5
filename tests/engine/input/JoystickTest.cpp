/*
 * Steers a Joystick with pointer events and keys, then reads back its direction and the handle's
 * place. Pointer events go through EventSystem, which picks the element under the press, while
 * keys go through the shared Keyboard. A finger on the joystick takes precedence over held keys,
 * and the keys count again once it lifts. Both sources act immediately, so no test here needs to
 * run a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/Joystick.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeElement;
using ui_test::MakeImage;
using ui_test::SetScreen;

namespace {

// A 200 x 200 joystick (half size 100) centred at screen point (200, 200) on a 800 x 400 screen,
// with a handle anchored at its centre.
class JoystickTest : public ::testing::Test {
protected:
    // The canvas centre is (400, 200), so the offset (-200, 0) puts the joystick's centre at (200,
    // 200), the point stored in kCentre.
    void SetUp() override {
        SetScreen(800, 400);
        auto& canvas = MakeCanvas("Canvas");
        auto& area = MakeImage("Joystick", canvas, {-200, 0}, {200, 200});
        auto& handle = MakeElement("Handle", area, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}});
        joystick = &area.AddComponent<Joystick>();
        joystick->handle = handle.GetComponent<RectTransform>();
        // A fraction of the half size: 0.1 of 100 units, so drags shorter than 10 units give no
        // direction.
        joystick->deadZone = 0.1f;
    }
    // Presses at the centre and leaves finger 3 down. A caller that goes on to another drag must
    // first send PointerUp with the same id.
    void Drag(Vector2 offset) {
        auto& events = EventSystem::Current();
        events.PointerDown(3, kCentre);
        events.PointerMove(3, kCentre + offset);
    }
    Vector2 HandlePosition() const { return joystick->handle->anchoredPosition; }

    static constexpr Vector2 kCentre{200, 200};
    // As a member it is constructed before SetUp runs and creates objects in it, and it outlives
    // the test body that uses the raw joystick pointer.
    Engine e;
    Joystick* joystick = nullptr;
};

void ExpectVector(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

}  // namespace

TEST_F(JoystickTest, DragOffsetsGiveDirectionsClampedToLengthOneWithADeadZone) {
    struct Case {
        const char* what;
        Vector2 offset, direction, handle;
    };
    // One over the square root of two, the length of each axis of a diagonal unit vector.
    const float d = 0.70710678f;
    const Case cases[] = {
        {"at the centre", {0, 0}, {0, 0}, {0, 0}},
        {"inside the dead zone", {6, -6}, {0, 0}, {6, -6}},
        {"half way right", {50, 0}, {0.5f, 0}, {50, 0}},
        {"at the edge, down", {0, -100}, {0, -1}, {0, -100}},
        {"far past the edge", {300, 0}, {1, 0}, {100, 0}},
        {"diagonal past the edge", {200, 200}, {d, d}, {100 * d, 100 * d}},
        {"inside, both axes", {-30, 40}, {-0.3f, 0.4f}, {-30, 40}},
    };
    // The offset (200, 200) is about 283 long and is cut to 100 along its own angle, giving 0.7071
    // an axis; clamping the axes separately would give (1, 1). The offset (6, -6) is about 8.5
    // long and falls in the dead zone, yet the handle still follows it. Past the dead zone the
    // value is not rescaled: 50 units give 0.5.
    for (const Case& c : cases) {
        Drag(c.offset);
        ExpectVector(joystick->Direction(), c.direction, c.what);
        ExpectVector(HandlePosition(), c.handle, c.what);
        EventSystem::Current().PointerUp(3, kCentre + c.offset);
        ExpectVector(joystick->Direction(), {0, 0}, std::string(c.what) + ", released");
        ExpectVector(HandlePosition(), {0, 0}, std::string(c.what) + ", released");
    }
}

TEST_F(JoystickTest, APressOutsideTheAreaDoesNotSteer) {
    // The press lands 400 units right of the centre. Moving inside afterwards does not help,
    // because the press decides which element the finger belongs to.
    EventSystem::Current().PointerDown(3, {600, 200});
    EventSystem::Current().PointerMove(3, {250, 200});
    EXPECT_FALSE(joystick->IsDragging());
    ExpectVector(joystick->Direction(), {0, 0}, "outside");
}

TEST_F(JoystickTest, TheFirstFingerSteersAndOthersAreIgnored) {
    Drag({50, 0});
    // The second finger is 80 units above the centre, inside the area, so it is refused because
    // finger 3 is already steering. Its release must not end the first finger's drag either.
    EventSystem::Current().PointerDown(4, kCentre + Vector2{0, 80});
    EventSystem::Current().PointerUp(4, kCentre + Vector2{0, 80});
    ExpectVector(joystick->Direction(), {0.5f, 0}, "second finger");
}

TEST_F(JoystickTest, ArrowKeysAndWasdDriveTheDirectionWhenNoFingerIsDown) {
    struct Case {
        std::vector<Key> held;
        Vector2 direction;
    };
    // Keys set each axis on its own without limiting the length, so W with A gives (-1, 1) and not
    // a unit vector. Opposite keys cancel out, and two keys for the same way count once.
    const Case cases[] = {
        {{}, {0, 0}},
        {{Key::RightArrow}, {1, 0}},
        {{Key::A}, {-1, 0}},
        {{Key::W, Key::A}, {-1, 1}},
        {{Key::DownArrow, Key::D}, {1, -1}},
        {{Key::LeftArrow, Key::RightArrow}, {0, 0}},
        {{Key::UpArrow, Key::W}, {0, 1}},
    };
    Keyboard& keyboard = Keyboard::Current();
    for (const Case& c : cases) {
        for (Key k : c.held) keyboard.Press(k);
        ExpectVector(joystick->Direction(), c.direction, "keys " + std::to_string(c.held.size()));
        // Without this the keys of one case would still be held in the next.
        keyboard.ReleaseAll();
    }
    // The key stays down during the whole drag, which is why the direction returns to the left
    // after the finger lifts.
    keyboard.Press(Key::LeftArrow);
    Drag({0, 50});
    ExpectVector(joystick->Direction(), {0, 0.5f}, "the finger wins");
    EventSystem::Current().PointerUp(3, kCentre);
    ExpectVector(joystick->Direction(), {-1, 0}, "back to the keys");
}

TEST_F(JoystickTest, WindowKeyEventsReachTheJoystick) {
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_d;
    Keyboard::Current().HandleEvent(down);
    ExpectVector(joystick->Direction(), {1, 0}, "d held");
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    Keyboard::Current().HandleEvent(up);
    ExpectVector(joystick->Direction(), {0, 0}, "d released");
}

TEST_F(JoystickTest, DisablingItLetsGo) {
    Drag({50, 0});
    // The finger is still down and no PointerUp follows, so disabling must itself clear the
    // direction and bring the handle back.
    joystick->SetEnabled(false);
    ExpectVector(joystick->Direction(), {0, 0}, "disabled");
    ExpectVector(HandlePosition(), {0, 0}, "disabled");
}
