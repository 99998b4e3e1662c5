/*
 * Sends presses, releases and moves to the EventSystem and checks which object receives them and
 * in what order. The two fixture images and most of the added ones carry a PointerRecorder that
 * appends "Name:event" to a shared list, so the list shows both the receiver and the sequence. No
 * test runs a frame: hits are found from the scene as it stands at the call. Points count from the
 * bottom left corner, unlike the window's mouse events, which count from the top.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using ui_test::MakeCanvas;
using ui_test::MakeImage;
using ui_test::PointerRecorder;
using ui_test::SetScreen;

namespace {

// Two overlapping images on a 400 x 200 canvas: Back (left) and Front (right, later, so on top).
// They overlap around the screen point (200, 100).
class UiPointer : public ::testing::Test {
protected:
    // Back covers x 80..240 and Front x 160..320, both y 50..150. One list for both recorders
    // keeps the order of events across the two objects.
    void SetUp() override {
        SetScreen(400, 200);
        canvas = &MakeCanvas("Canvas");
        back = &MakeImage("Back", *canvas, {-40, 0}, {160, 100});
        front = &MakeImage("Front", *canvas, {40, 0}, {160, 100});
        back->AddComponent<PointerRecorder>(log);
        front->AddComponent<PointerRecorder>(log);
    }
    // Press and release use the same pointer id and point, which is what makes the pair a click.
    void Tap(Vector2 p) {
        events().PointerDown(1, p);
        events().PointerUp(1, p);
    }
    EventSystem& events() { return EventSystem::Current(); }
    std::vector<std::string> Names(Vector2 p) {
        std::vector<std::string> out;
        for (auto& h : events().PointerCast(p)) out.push_back(h.gameObject->name);
        return out;
    }

    Engine e;
    GameObject* canvas = nullptr;
    GameObject* back = nullptr;
    GameObject* front = nullptr;
    std::vector<std::string> log;
};

// kNothing has y = 190, above the images' upper edge at 150.
const Vector2 kOverlap{200, 100}, kBackOnly{100, 100}, kFrontOnly{300, 100}, kNothing{200, 190};

}  // namespace

TEST_F(UiPointer, CastListsHitsTopmostFirst) {
    EXPECT_EQ(Names(kOverlap), (std::vector<std::string>{"Front", "Back"}));
    EXPECT_EQ(Names(kBackOnly), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(Names(kNothing).empty());

    events().PointerMove(EventSystem::kMousePointerId, kNothing);
    EXPECT_FALSE(events().IsPointerOverInterface());
    events().PointerMove(EventSystem::kMousePointerId, kBackOnly);
    EXPECT_TRUE(events().IsPointerOverInterface());
    // The mouse has not moved since, so the answer must come from the scene as it is now and not
    // from what the last move found.
    back->SetActive(false);
    EXPECT_FALSE(events().IsPointerOverInterface());
}

TEST_F(UiPointer, PressUpAndClickGoToTheTopmostTargetOnly) {
    Tap(kOverlap);
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up", "Front:click"}));
    log.clear();
    Tap(kBackOnly);
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));
    log.clear();
    Tap(kNothing);
    EXPECT_TRUE(log.empty());
}

TEST_F(UiPointer, ReleaseElsewhereEndsThePressWithoutAClick) {
    events().PointerDown(1, kFrontOnly);
    EXPECT_TRUE(events().IsPointerDown(1));
    // The release happens over Back, yet the "up" still goes to Front, which took the press. Back
    // hears nothing, and there is no click.
    events().PointerUp(1, kBackOnly);
    EXPECT_FALSE(events().IsPointerDown(1));
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up"}));
}

TEST_F(UiPointer, OpacityGroupsAndTheTouchSwitchDecideWhatCatchesTouches) {
    struct Case {
        const char* what;
        void (*setup)(GameObject& front);
        const char* receiver;
    };
    const Case cases[] = {
        {"plain", [](GameObject&) {}, "Front"},
        {"group that lets touches through", [](GameObject& f) { f.AddComponent<OpacityGroup>().blocksRaycasts = false; }, "Back"},
        {"invisible group still blocks", [](GameObject& f) { f.AddComponent<OpacityGroup>().alpha = 0; }, "Front"},
        {"non-interactable group still blocks", [](GameObject& f) { f.AddComponent<OpacityGroup>().interactable = false; }, "Front"},
        {"touch switch off", [](GameObject& f) { f.GetComponent<Image>()->SetRaycastTarget(false); }, "Back"},
        {"image disabled", [](GameObject& f) { f.GetComponent<Image>()->SetEnabled(false); }, "Back"},
        {"object inactive", [](GameObject& f) { f.SetActive(false); }, "Back"},
    };
    // The fixture's own Front and Back lie at the same places and would otherwise take part in the
    // cases below.
    canvas->SetActive(false);
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        auto& cv = MakeCanvas(c.what);
        MakeImage("Back", cv, {-40, 0}, {160, 100}).AddComponent<PointerRecorder>(calls);
        auto& f = MakeImage("Front", cv, {40, 0}, {160, 100});
        f.AddComponent<PointerRecorder>(calls);
        c.setup(f);
        EventSystem::Current().PointerDown(1, kOverlap);
        // Exactly one object may receive the press; a second entry would mean it also reached the
        // image beneath.
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_EQ(calls[0], std::string(c.receiver) + ":down") << c.what;
        // Ends the press away from both images, so pointer 1 is free for the next case. It must
        // come while calls still exists, since the recorders write into it.
        EventSystem::Current().PointerUp(1, kNothing);
        // The recorders stay in the scene after calls is gone, so their canvas is switched off
        // before the next press.
        cv.SetActive(false);
    }
}

TEST_F(UiPointer, AGroupThatLetsTouchesThroughCoversItsWholeSubtree) {
    // Added last and as large as the screen, so it lies over Front and Back. Only its group
    // decides whether a touch gets past it and its child Inner.
    auto& panel = MakeImage("Panel", *canvas, {0, 0}, {400, 200});
    auto& inner = MakeImage("Inner", panel, {0, 0}, {50, 50});
    inner.AddComponent<PointerRecorder>(log);
    panel.AddComponent<OpacityGroup>().SetBlocksRaycasts(false);
    Tap(kOverlap);
    EXPECT_EQ(log.front(), "Front:down");
    panel.GetComponent<OpacityGroup>()->SetBlocksRaycasts(true);
    log.clear();
    Tap(kOverlap);
    EXPECT_EQ(log.front(), "Inner:down");
}

TEST_F(UiPointer, AnElementWithoutHandlersPassesItsTouchesUpToItsParent) {
    auto& label = MakeImage("Label", *front, {0, 0}, {40, 40});
    label.AddComponent<Text>().SetText("OK");  // also catches touches
    // The label covers x 220..260 and Back ends at 240, so at x = 250 only Label and Front are
    // hit. Label is listed once, although both its image and its text catch touches.
    const Vector2 onLabel{250, 100};
    EXPECT_EQ(Names(onLabel), (std::vector<std::string>{"Label", "Front"}));
    Tap(onLabel);
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up", "Front:click"}));
}

TEST_F(UiPointer, HigherSortingOrderCanvasesAreOnTopThenTheLaterOfEqualOrders) {
    auto& overlay = MakeCanvas("Overlay", -1);
    MakeImage("Low", overlay, {0, 0}, {400, 200}).AddComponent<PointerRecorder>(log);
    Tap(kOverlap);
    EXPECT_EQ(log.front(), "Front:down");  // order -1 is below order 0, though created later

    overlay.GetComponent<Canvas>()->SetSortingOrder(0);
    log.clear();
    Tap(kOverlap);
    EXPECT_EQ(log.front(), "Low:down");  // equal orders: the later canvas is on top

    // Disabling the Canvas component is enough: its object and the image on it stay active but are
    // no longer hit.
    overlay.GetComponent<Canvas>()->SetEnabled(false);
    log.clear();
    Tap(kOverlap);
    EXPECT_EQ(log.front(), "Front:down");
}

TEST_F(UiPointer, MasksClipTouchesOfTheirChildren) {
    auto& window = MakeImage("Window", *canvas, {150, 0}, {60, 60});  // x 320..380
    window.AddComponent<Mask>();
    // Centred on x = 350 and 400 wide, it reaches from 150 to 550, so both taps below lie on it
    // and only the mask tells them apart.
    auto& wide = MakeImage("Wide", window, {0, 0}, {400, 60});
    wide.AddComponent<PointerRecorder>(log);
    // Front ends at x = 320, so this point is on the window and its child alone.
    Tap({330, 100});
    EXPECT_EQ(log.front(), "Wide:down");
    log.clear();
    Tap({300, 100});  // on the wide child, but outside the mask
    EXPECT_EQ(log.front(), "Front:down");
}

TEST_F(UiPointer, WindowMouseAndFingerEventsArriveAsPointerEvents) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 300;
    // 200 - 150 = 50 is the lower edge of Front, which counts as a hit.
    down.button.y = 150;  // from the top: screen y 50, on Front only
    events().HandleEvent(down);
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    events().HandleEvent(up);
    EXPECT_EQ(log, (std::vector<std::string>{"Front:down", "Front:up", "Front:click"}));

    // A touch also reported as a mouse event counts once.
    log.clear();
    // SDL marks mouse events it makes from touches with this id. Were this one taken, "Front:down"
    // would stand first in the log.
    SDL_Event synthetic = down;
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    events().HandleEvent(synthetic);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    // Finger positions are fractions of the window: 0.25 * 400 = 100 and 0.5 * 200 = 100. The same
    // fingerId in both events ties the release to its press.
    finger.tfinger.x = 0.25f;  // screen x 100: on Back only
    finger.tfinger.y = 0.5f;
    events().HandleEvent(finger);
    finger.type = SDL_FINGERUP;
    events().HandleEvent(finger);
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Back:up", "Back:click"}));
}

// The presses overlap in time. Back's release and click come while Front is still held, so each
// pointer needs its own record of its target.
TEST_F(UiPointer, APressStaysWithItsTargetWhileAnotherPointerPressesElsewhere) {
    events().PointerDown(0, kBackOnly);
    events().PointerDown(1, kFrontOnly);
    events().PointerUp(0, kBackOnly);
    events().PointerUp(1, kFrontOnly);
    EXPECT_EQ(log, (std::vector<std::string>{"Back:down", "Front:down", "Back:up", "Back:click", "Front:up",
                                             "Front:click"}));
}
